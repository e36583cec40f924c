#pragma once

#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/graphics/pictures/texture.h"
#include "engine/settings.h"

namespace pw {

/// The application's data folder as a phone names it: its storage, then "Android/...". When it is empty
/// the save folder plays the storage.
inline constexpr Setting kDeviceDataPath{"device-data-path", ""};

/// Saves pictures of the screen in the device's camera folder, and tells the gallery about them.
class ScreenShotManager final : public CMonoSingleton<ScreenShotManager> {
public:
    /// Saves this frame as a JPEG in the next one; without a name, under the time. A failure is logged.
    void CaptureScreenshot(std::string name = "");

    /// The local year, month, day, hour, minute and second, without padding or separators.
    static std::string GetCurTime();

    /// Blends the watermark into the background's bottom right corner, and gives the background.
    static TexturePtr AddWatermark(TexturePtr background, const Texture& watermark);

    static void ScanFile(std::vector<std::string> paths, std::vector<std::string> mimeTypes);
};

}  // namespace pw
