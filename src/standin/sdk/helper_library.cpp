/*
 * Answers the game's Java calls for packaged files, permissions, listeners, restarts, the gallery
 * and the dialog with plain desktop functions. DefineHelperLibrary registers them under their Java
 * class names, and later calls reach them through Content, the file system, Foreground or
 * Application. A packaged file that cannot be written ends the call with a JavaError, whereas a
 * failed gallery copy is told to the listener as an empty path. The gallery lambda refers to the
 * shared state, which must therefore outlive the definitions.
 */
#include <fstream>

#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "standin/sdk/foreground.h"
#include "standin/sdk/java_class.h"
#include "standin/sdk/sdk_state.h"

namespace pw::standin {
namespace {

namespace fs = std::filesystem;

constexpr int kPermissionGranted = 0;

// An unreadable path gives an empty JavaValue, not an empty byte array, so it can be told from a
// file of zero length.
JavaValue ReadAsset(Text path) {
    const auto bytes = Content::Read(path);
    return bytes ? JavaValue(JavaValue::Bytes(bytes->begin(), bytes->end())) : JavaValue();
}

void CopyAsset(Text source, const fs::path& destination) {
    std::error_code ignored;  // the write fails then
    fs::create_directories(destination.parent_path(), ignored);
    std::ofstream file(destination, std::ios::binary);
    // Flushing here brings out errors such as a full disk while they can still be tested; the
    // destructor would swallow them.
    if (!(file << *Content::Read(source)).flush()) throw JavaError("cannot write " + destination.string());
}

/// Copies one packaged file, or a folder with all that is in it.
void CopyAssets(Text source, Text destination) {
    // For a single file the destination is the full path of the copy, not the folder that receives
    // it.
    if (Content::Exists(source)) return CopyAsset(source, destination);
    const auto files = Content::List(source);
    if (files.empty()) throw JavaError("there is no packaged file or folder " + source);
    // Length of the folder name without trailing slashes, plus one for the separator: "a/b" and
    // "a/b/" both give 4, so "a/b/c/d.txt" lands at "c/d.txt" below the destination.
    const size_t prefix = source.empty() ? 0 : source.find_last_not_of('/') + 2;
    for (const std::string& file : files) CopyAsset(file, fs::path(destination) / file.substr(prefix));
}

/// Gives the copy's path, or the empty text where none was made.
std::string CopyToGallery(const fs::path& picture, const fs::path& gallery) {
    const fs::path copy = gallery / picture.filename();
    std::error_code error;
    fs::create_directories(gallery, error);
    // Saving a picture of the same name again replaces the earlier copy. Passing the error makes a
    // failure give false instead of an exception.
    return fs::copy_file(picture, copy, fs::copy_options::overwrite_existing, error) ? copy.string() : "";
}

void DefineFileUtils() {
    const JavaClass define("com.game.gamelib.io.FileUtils");
    define("ReadAssetFileBytes", ReadAsset);
    define("CopyAssets", CopyAssets);
    define("CopyAssetsSync", [](Text source, Text destination, Listener runnable) {
        CopyAssets(source, destination);
        // The copying is done within the call, so "run" comes after the last file, and not at all
        // when a JavaError is thrown.
        Java::CallBack(runnable, "run");
    });
}

void DefineAndroidUtils(StandinSdk::State& sdk) {
    const JavaClass define("com.game.gamelib.utils.AndroidUtils");

    // A desktop asks for no permissions.
    define("AddRequestPermissionsResult", [](Listener) {});
    define("RequestFloatViewPermission", [] {});
    define("CheckSelfPermission", [](Text /*permission*/) { return kPermissionGranted; });

    define("AddKeyDownNotify", [](Listener listener) { Foreground::Get().AddKeyListener(listener); });
    define("OnApplicationPause", [](Listener listener) { Foreground::Get().AddPauseListener(listener); });

    define("Reboot", Application::RequestRestart);
    // The cast comes before the division to keep fractions: 1500 gives 1.5 seconds.
    define("Reboot2", [](int delayMillis) {
        Foreground::Get().CallLater(Application::RequestRestart, static_cast<float>(delayMillis) / 1000);
    });

    define("SaveImageToGallery", [&](Text fileName, Text /*description*/, Listener listener) {
        Java::CallBack(listener, "Invoke", {CopyToGallery(fileName, sdk.options.folder / "Gallery")});
    });
    define("CloseSplash", [] {});
    define.Constant("ReadtPhoneState", sdk.device.Id());
    define("ShowDialog", [](Text title, Text message, Text button, Listener listener) {
        Foreground::Get().Show("Standin/Dialog",
                               [listener](bool pressed) {
                                   if (pressed) Java::CallBack(listener, "Invoke");
                               },
                               {title, message, button});
    });
}

}  // namespace

void DefineHelperLibrary(StandinSdk::State& sdk) {
    DefineFileUtils();
    DefineAndroidUtils(sdk);

    // A desktop has no media store to tell about new pictures.
    JavaClass("com.game.gamelib.Scanner.PhotoScanner")(
        "ToScanner", [](const JavaObject& /*activity*/, const JavaValue::Texts& /*paths*/,
                        const JavaValue::Texts& /*types*/) {});
}

}  // namespace pw::standin
