/*
 * Checks how device facts turn into settings: render quality from chip, memory and model, screen
 * size from the saved options, and thread counts from cores and memory. Formatting of byte sizes
 * and camera snapshots are covered as well.
 */
#include "core/device/game_settings.h"
#include "core/device/game_utility.h"
#include "engine/platform/display/screen.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using enum enGameRenderQuality;
using Device = EngineTest;

TEST_F(Device, QualityFollowsTheChipUnlessMemoryOrModelOverrule) {
    // A higher model number doesn't mean higher quality: Adreno 330 is high and 405 medium.
    // Suffixes matter too, as the SGX 544 is low and the 544MP medium. An empty name counts as
    // low.
    const std::pair<const char*, enGameRenderQuality> chips[] = {{"Adreno (TM) 319", eLow},
                                                                 {"Adreno (TM) 330", eHigh},
                                                                 {"Adreno (TM) 405", eMedium},
                                                                 {"PowerVR SGX 544", eLow},
                                                                 {"PowerVR SGX 544MP", eMedium},
                                                                 {"PowerVR Rogue Han", eHigh},
                                                                 {"PowerVR GX6250", eMedium},
                                                                 {"Mali-450 MP", eMedium},
                                                                 {"Mali-T624", eMedium},
                                                                 {"Mali-T628 MP6", eHigh},
                                                                 {"Mali-G71", eLow},
                                                                 {"NVIDIA Tegra 2", eLow},
                                                                 {"NVIDIA Tegra 3", eMedium},
                                                                 {"NVIDIA Tegra K1", eHigh},
                                                                 {"NVIDIA Tegra", eMedium},
                                                                 {"", eLow}};
    for (const auto& [chip, quality] : chips)
        EXPECT_EQ(DetectRenderQuality::check_Android(4096, chip, ""), quality) << chip;
    // The model name lifts a weak chip to high, but with 1024 of memory the result is low whatever
    // chip and model say.
    EXPECT_EQ(DetectRenderQuality::check_Android(4096, "Adreno 200", "Xiaomi MI 3"), eHigh);
    EXPECT_EQ(DetectRenderQuality::check_Android(1024, "Adreno 330", "Xiaomi MI 3"), eLow);
}

TEST_F(Device, SettingsAreClampedAndALargeScreenIsReducedUntilHdIsSaved) {
    Screen::SetSize({1080, 1920});
    // The stored 5 is no valid quality and has to end as eLow.
    Preferences::SetInt("gameSettings_RenderQuality", 5);
    GameSettings& settings = GameSettings::Current();
    settings.Init();
    EXPECT_EQ(settings.ParticleQuality, eLow);
    EXPECT_EQ(settings.ShadowQuality(), eLow);
    // The width is cut to 750 and the height keeps the ratio: 1920 * 750 / 1080 = 1333 without the
    // fraction.
    EXPECT_EQ(Screen::Size(), IVec2(750, 1333));

    settings.SetEnableHDMode(true);
    settings.Save();
    EXPECT_EQ(Screen::Size(), IVec2(1080, 1920));
    EXPECT_EQ(Preferences::GetInt("GameSettingEnableHDMode_New2"), 1);
}

TEST_F(Device, SizesAndThreadCounts) {
    // Units change at 1024, going by magnitude, so negative sizes scale as well. PB is the largest
    // unit: 2^60 bytes remain 1024 PB.
    const std::pair<float, const char*> sizes[] = {
        {1023, "1023.00B"}, {1536, "1.50KB"}, {-2048, "-2.00KB"}, {0x1p60f, "1024.00PB"}};
    for (const auto& [size, text] : sizes) EXPECT_EQ(GameUtility::FormatBytes(size), text);

    const struct {
        // A count of 5 is taken as it is. Negative counts select a rule based on cores and memory:
        // with 16 cores and 8000 of memory, -1 gives 6 threads and -2 gives 16.
        int count, cores, memory, threads;
    } cases[] = {{5, 1, 0, 5},       {-1, 1, 8000, 0}, {-2, 8, 512, 0},  {-2, 8, 0, 2},
                 {-2, 16, 8000, 16}, {-1, 3, 8000, 1}, {-1, 16, 8000, 6}};
    for (const auto& [count, cores, memory, threads] : cases)
        EXPECT_EQ(GameUtility::CalculateThreadCount(count, cores, memory), threads) << count << ' ' << cores;
}

TEST_F(Device, ASnapshotShowsOneCameraAndLeavesItsTarget) {
    const Ref<Camera> camera =
        Build(R"(<Node><Camera clear="Color" background="#FF0000"/></Node>)")->Get<Camera>();
    const TexturePtr picture = GameUtility::Snapshoot(*camera, 8, 4);
    // The last pixel of the 8 by 4 picture shows that the background fills all of it.
    EXPECT_EQ(picture->Pixel(7, 3), Color::FromHex(0xFF0000));
    // The camera had no target before, and the snapshot must not leave its own behind.
    EXPECT_EQ(camera->target, nullptr);
}

}  // namespace
}  // namespace pw
