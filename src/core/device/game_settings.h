#pragma once

#include <string_view>

#include "core/device/render_quality.h"

namespace pw {

/// The rendering settings of this run. The game leaves them at their defaults; `Init` would fit them
/// to the device and to what `Save` stored.
class GameSettings {
public:
    using Quality = enGameRenderQuality;

    static constexpr int c_renderFPS = 60, c_NormalFPS = 60, c_HighPerfomanceFPS = 60;
    static constexpr int maxScreenWidth = 750, maxScreenHeight = 1334;
    static constexpr std::string_view str_renderQuality = "gameSettings_RenderQuality";
    static constexpr std::string_view str_particleQuality = "gameSettings_ParticleQuality";
    static constexpr std::string_view GameSettingEnableHDMode = "GameSettingEnableHDMode_New2";

    static GameSettings& Current();

    void Init();
    void Save();

    bool IsHighQuality() const { return RenderQuality == Quality::eHigh; }
    int ModelLOD() const { return static_cast<int>(RenderQuality); }
    void SetModelLOD(int level);
    int ParticleLOD() const { return static_cast<int>(ParticleQuality); }
    void SetParticleLOD(int level);

    /// The lower of the render quality and the limit set here.
    Quality ShadowQuality() const;
    void SetShadowQuality(Quality quality) { MaxShadowQuality = quality; }

    bool AllowRadialBlur() const { return DeviceLevel != Quality::eLow; }
    bool DynamicParticleLOD() const { return m_dynamicParticleLOD; }
    bool supportOutline() const;

    /// The wish alone; `Save` applies it.
    bool EnableHDMode() const { return _EnableHDMode; }
    void SetEnableHDMode(bool enable) { _EnableHDMode = enable; }

    /// Draws at the screen's own size, or else with a shorter side of `maxScreenWidth`.
    void SetHDMode(bool enable);
    void RefreshResolution();
    bool SupportHDMode();
    bool ShouldReduceResolution() { return SupportHDMode(); }

    Quality RenderQuality = Quality::eHigh;
    Quality ParticleQuality = Quality::eHigh;
    Quality DeviceLevel = Quality::eLow;

private:
    void RecordScreenSize();

    Quality MaxShadowQuality = Quality::eHigh;
    bool m_dynamicParticleLOD = true;
    bool _EnableHDMode = false;
    int DefaultScreenWidth = 0, DefaultScreenHeight = 0;  // its shorter and its longer side
};

}  // namespace pw
