/*
 * Captures the screen in a routine spread over two frames, then writes the JPEG beside the
 * application's data folder and announces it to the gallery. The target folder is worked out from
 * the data path on every save, and each step runs only if the one before it succeeded.
 * Watermarking is separate: a caller applies it to a texture of its own.
 */
#include "assets/screenshots.h"

#include <fmt/format.h>

#include "core/android/android_helper.h"
#include "core/files/file_manager.h"
#include "engine/base/log.h"
#include "engine/bridge/java.h"
#include "engine/data/date_time.h"
#include "engine/graphics/graphics.h"

namespace pw {
namespace {

constexpr int kWatermarkRight = 10, kWatermarkBottom = 8;  // its margins, in pixels

std::string DeviceDataPath() {
    const std::string path = kDeviceDataPath.Get();
    return path.empty() ? CFileManager::GetCachePath("Android/data/plankway/files") : path;
}

void Save(const Texture& picture, const std::string& name) {
    const std::string dataPath = DeviceDataPath();
    // Everything before the first "Android" is the storage root:
    // "/storage/emulated/0/Android/data/x/files" is cut at 20, which leaves
    // "/storage/emulated/0/".
    const size_t storageEnd = dataPath.find("Android");
    if (storageEnd == dataPath.npos)
        return EngineLog::Error("no screenshot was saved: there is no storage root in " + dataPath);

    const std::string folder = dataPath.substr(0, storageEnd) + "/DCIM/Camera";
    const std::string path = folder + "/" + name;
    if (!CFileManager::CreateDirectory(folder) || !CFileManager::WriteFile(path, picture.EncodeJpeg()))
        return EngineLog::Error("no screenshot was saved: cannot write " + path);
    ScreenShotManager::ScanFile({path}, {"image/jpeg"});
}

// Takes the name by value because the routine outlives the call that starts it; a reference would
// dangle after the first wait.
Routine Capture(std::string name) {
    co_await EndOfFrame();
    const TexturePtr picture = Graphics::Capture();
    // Leaves the encoding and the file write to the next frame, apart from the capture.
    co_await NextFrame();
    Save(*picture, name);
}

}  // namespace

PW_COMPONENT(ScreenShotManager);

void ScreenShotManager::CaptureScreenshot(std::string name) {
    // A given name is used as it stands, so it must bring its own extension.
    StartRoutine(Capture(name.empty() ? "Screenshot_" + GetCurTime() + ".jpg" : std::move(name)));
}

std::string ScreenShotManager::GetCurTime() {
    const DateTime now = DateTime::Now();
    // 5 January 2024 at 09:07:03 gives "202415973".
    return fmt::format("{}{}{}{}{}{}", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

TexturePtr ScreenShotManager::AddWatermark(TexturePtr background, const Texture& watermark) {
    // A mark 200 wide on a background 1080 wide starts at 1080 - 200 - 10 = 870.
    const int left = background->Width() - watermark.Width() - kWatermarkRight;
    const int top = background->Height() - watermark.Height() - kWatermarkBottom;
    for (int y = 0; y < watermark.Height(); ++y) {
        for (int x = 0; x < watermark.Width(); ++x) {
            const Color under = background->Pixel(left + x, top + y), mark = watermark.Pixel(x, y);
            // The mark's alpha serves only as the weight. Blending it in as well would turn an
            // opaque pixel under a half-clear mark into one of alpha 0.75.
            background->SetPixel(left + x, top + y, Lerp(under, mark.WithAlpha(1), mark.a));
        }
    }
    return background;
}

void ScreenShotManager::ScanFile(std::vector<std::string> paths, std::vector<std::string> mimeTypes) {
    AndroidHelper::CallStaticMethod("com.game.gamelib.Scanner.PhotoScanner", "ToScanner",
                                    {Java::CurrentActivity(), std::move(paths), std::move(mimeTypes)});
}

}  // namespace pw
