/*
 * Derives the rendering quality from the device's memory, lets stored preferences override it, and
 * applies the outcome to the engine and the screen. `Init` reads and applies, the level setters
 * change only their fields, and `Save` writes the fields back. Resizing works from the first
 * screen size recorded, which stands for the full size from then on.
 */
#include "core/device/game_settings.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/platform/application.h"
#include "engine/platform/display/screen.h"
#include "engine/storage/preferences.h"

namespace pw {
namespace {

using enum enGameRenderQuality;

constexpr int kLowMemoryMegabytes = 1024, kMediumMemoryMegabytes = 2048;
constexpr IVec2 kSmallestWithOutlines{540, 960};

// The enum counts from eHigh at 0 to eLow at 2, so a stored 7 becomes eLow and -1 becomes eHigh.
enGameRenderQuality Clamped(int level) {
    return std::clamp(static_cast<enGameRenderQuality>(level), eHigh, eLow);
}

enGameRenderQuality Stored(std::string_view key, enGameRenderQuality fallback) {
    return Clamped(Preferences::GetInt(key, static_cast<int>(fallback)));
}

IVec2 PortraitScreen() {
    return {std::min(Screen::Width(), Screen::Height()), std::max(Screen::Width(), Screen::Height())};
}

}  // namespace

GameSettings& GameSettings::Current() { return PerRun<GameSettings>(); }

void GameSettings::Init() {
    const int memory = Application::MemoryMegabytes();
    DeviceLevel = memory <= kLowMemoryMegabytes ? eLow : memory <= kMediumMemoryMegabytes ? eMedium : eHigh;
    RenderQuality = Stored(str_renderQuality, DeviceLevel);
    // The fallbacks form a chain: particle quality falls back to render quality, and that to the
    // device level.
    ParticleQuality = Stored(str_particleQuality, RenderQuality);

    ApplicationSettings& engine = Application::Settings();
    const bool low = RenderQuality == eLow;
    engine.skinBones = low ? 1 : 2;
    engine.qualityLevel = static_cast<int>(low ? enQualityLevel::eFastest : enQualityLevel::eFantastic);
    engine.verticalSync = false;
    RefreshResolution();
}

void GameSettings::Save() {
    Preferences::SetInt(str_renderQuality, ModelLOD());
    Preferences::SetInt(str_particleQuality, ParticleLOD());
    // This has to compare before the write below, or the stored value would already match the wish
    // and no resize would follow.
    if (_EnableHDMode != (Preferences::GetInt(GameSettingEnableHDMode) == 1)) SetHDMode(_EnableHDMode);
    Preferences::SetInt(GameSettingEnableHDMode, _EnableHDMode);
    Preferences::Commit();
}

void GameSettings::SetModelLOD(int level) { RenderQuality = Clamped(level); }
void GameSettings::SetParticleLOD(int level) { ParticleQuality = Clamped(level); }

// Lower qualities have greater values, so the maximum is the lower one: eHigh and eMedium give
// eMedium.
enGameRenderQuality GameSettings::ShadowQuality() const { return std::max(MaxShadowQuality, RenderQuality); }

bool GameSettings::supportOutline() const {
    const IVec2 screen = PortraitScreen();
    return screen.x >= kSmallestWithOutlines.x && screen.y >= kSmallestWithOutlines.y && DeviceLevel != eLow;
}

void GameSettings::SetHDMode(bool enable) {
    RecordScreenSize();
    IVec2 target{DefaultScreenWidth, DefaultScreenHeight};
    // A full size of 1080 by 1920 becomes 750 by 1333, rounded down. The test for 0 guards the
    // division.
    if (!enable) target = {maxScreenWidth, target.x == 0 ? 0 : target.y * maxScreenWidth / target.x};
    if (target != Screen::Size()) Screen::SetSize(target);
}

void GameSettings::RefreshResolution() {
    _EnableHDMode = Preferences::GetInt(GameSettingEnableHDMode, !ShouldReduceResolution()) > 0;
    SetHDMode(_EnableHDMode);
}

bool GameSettings::SupportHDMode() {
    RecordScreenSize();
    return DefaultScreenHeight >= maxScreenWidth || DefaultScreenWidth >= maxScreenHeight;
}

void GameSettings::RecordScreenSize() {
    // Recorded once, before `SetHDMode` resizes; a later reading could take the reduced size for
    // the full one.
    if (DefaultScreenWidth != 0) return;
    DefaultScreenWidth = PortraitScreen().x;
    DefaultScreenHeight = PortraitScreen().y;
}

}  // namespace pw
