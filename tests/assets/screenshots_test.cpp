/*
 * Checks that a screenshot is saved the right way up and then reported to the Java photo scanner,
 * and that a watermark is blended into a picture. The fixture points the save folder at a
 * temporary one and puts a function in the scanner's place that keeps the paths it receives.
 */
#include "assets/screenshots.h"

#include <fmt/format.h>

#include <cstdlib>

#include "core/utility/files.h"
#include "engine/bridge/java.h"
#include "engine/platform/display/screen.h"
#include "support/engine_test.h"

namespace pw {
namespace {

class Screenshots : public EngineTest {
protected:
    Screenshots() {
        Settings::kSaveDir.Set(folder.Path());
        Screen::SetSize({64, 96});
        Java::Define("com.game.gamelib.Scanner.PhotoScanner", "ToScanner", [this](const JavaArgs& args) {
            scanned = args.at(1).As<JavaValue::Texts>();
            return JavaValue();
        });
        // Red fills the upper half and blue the lower left quarter, so an image that is upside
        // down or mirrored shows a wrong colour at one of the points read.
        Build(R"(<Node><ScreenShotManager/><Canvas/>
            <Node anchor="0 0.5 1 1" inset="0"><Image color="#FF0000"/></Node>
            <Node anchor="0 0 0.5 0.5" inset="0"><Image color="#0000FF"/></Node></Node>)");
    }

    /// As the SVG renderer of the build decodes it.
    TexturePtr DecodeElsewhere(const std::string& file) {
        // The picture is named relative to view.svg, so both must lie in this folder; rsvg-convert
        // has to be installed.
        const std::string root = folder.Path();
        Utility::WriteFile(root + "/view.svg",
                           R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="96">)"
                           R"(<image width="64" height="96" href=")" +
                               file + R"("/></svg>)");
        EXPECT_EQ(std::system(fmt::format("rsvg-convert -o '{0}/view.png' '{0}/view.svg'", root).c_str()), 0);
        return Texture::Decode(Utility::ReadFile(root + "/view.png").value_or(""));
    }

    JavaValue::Texts scanned;
};

TEST_F(Screenshots, AnotherProgramSeesTheFrameRightSideUp) {
    ScreenShotManager::Instance().CaptureScreenshot("shot.jpg");
    RunFrames(2);
    ASSERT_THAT(scanned, testing::ElementsAre(folder.Path().string() + "//DCIM/Camera/shot.jpg"));
    EXPECT_TRUE(Utility::ReadFile(scanned[0]).value().starts_with("\xFF\xD8\xFF"));

    const TexturePtr seen = DecodeElsewhere("DCIM/Camera/shot.jpg");
    ASSERT_TRUE(seen);
    EXPECT_GT(seen->Pixel(16, 16).r, 0.9f);
    EXPECT_GT(seen->Pixel(16, 80).b, 0.9f);
    EXPECT_LT(seen->Pixel(56, 80).b, 0.1f);
}

TEST_F(Screenshots, NothingIsScannedThatWasNotSaved) {
    // While a plain file is called DCIM, no folder DCIM/Camera can be made, so saving fails.
    Utility::WriteFile(folder.Path() / "DCIM", "a file in the folder's way");
    for (const char* dataPath : {"Android/data", "elsewhere"}) {
        kDeviceDataPath.Set(folder.Path() / dataPath);
        ScreenShotManager::Instance().CaptureScreenshot();
        RunFrames(2);
    }
    EXPECT_TRUE(scanned.empty());
}

TEST(Watermark, IsBlendedInAboveTheBottomRightCorner) {
    const TexturePtr picture = Texture::Create(20, 20), mark = Texture::Create(1, 1);
    picture->Fill({0, 0, 0, 1});
    mark->Fill({1, 1, 1, 0.5f});
    // White at half opacity over black gives 0.5; a pixel merely copied would give 1.
    EXPECT_NEAR(ScreenShotManager::AddWatermark(picture, *mark)->Pixel(9, 11).g, 0.5f, 0.01f);
}

}  // namespace
}  // namespace pw
