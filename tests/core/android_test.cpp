/*
 * Checks the Android helpers through recorded Java calls and real file copies.
 */
#include "core/android/android_utils.h"
#include "core/files/file_manager.h"
#include "engine/bridge/java.h"
#include "support/game/game_test.h"

namespace pw {
namespace {

using AndroidHelpers = GameTest;

TEST_F(AndroidHelpers, TheFirstUseRegistersThreeCallbacksOnce) {
    robot.Boot();
    Java::RecordCalls();
    // Empties the record, so that the count below starts with the first use.
    Java::TakeCalls();
    EXPECT_EQ(AndroidUtils::CheckSelfPermission(AndroidUtils::CAMERA), 0);
    // The permission check has already registered the callbacks; registering again here would
    // raise the total above four.
    AndroidUtils::Init();
    AndroidUtils::RequestPermissions(1, "camera");

    const auto calls = Java::TakeCalls();
    ASSERT_EQ(calls.size(), 4u);
    const auto keys = calls[1].args.at(0).As<JavaValue::Proxy>();
    EXPECT_EQ(keys->InterfaceName(), "com.game.gamelib.event.IFunc$One");
    // The key callback answers true to 4 and false to 3, and a call without its argument is an
    // error.
    EXPECT_TRUE(keys->Invoke("Invoke", {4}).As<bool>());
    EXPECT_FALSE(keys->Invoke("Invoke", {3}).As<bool>());
    EXPECT_THROW(keys->Invoke("Invoke", {}), JavaError);
}

TEST_F(AndroidHelpers, APackagedFileIsReadCopiedAndSavedToTheGallery) {
    robot.Boot();
    const std::string packaged = "templates/Scenes/Main.xml", copy = folder.Path() / "copy.xml";
    std::string saved;
    AndroidUtils::CopyAssets(packaged, copy);
    AndroidUtils::SaveImageToGallery(copy, "", [&](std::string path) { saved = std::move(path); });
    // The saved path arrives through a callback, so frames must run before it is read.
    robot.RunFrames(2);
    EXPECT_EQ(CFileManager::ReadFile(saved), CFileManager::ReadRawFile(packaged));
    EXPECT_THROW(CFileManager::ReadRawFile("missing"), std::runtime_error);
}

}  // namespace
}  // namespace pw
