/*
 * Keeps the file roots, the main thread's id and the first aspect ratio for the run, and computes
 * small values from the device. `Init` has to come before the path getters and `IsMainThread`, on
 * the thread that is to count as the main one, because they only return or compare what it stored.
 */
#include "core/device/game_utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/base/lifetime/per_run.h"
#include "engine/content/content.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/application.h"
#include "engine/platform/display/screen.h"
#include "engine/settings.h"

namespace pw::GameUtility {
namespace {

// A 3:4 screen gives 0.75 and counts as a tablet, 9:16 gives 0.5625 and is neither, and 9:18 gives
// 0.5 and is long.
constexpr float kNarrowestTablet = 0.6f;
constexpr float kWidestLongScreen = 0.53f;

RunValue<std::string> readonlyPath, writablePath;
RunValue<std::optional<float>> firstAspectRatio;
std::atomic<std::thread::id> mainThreadID;

}  // namespace

// Joining with an empty name adds the closing slash. Only the save folder is created here, by
// `GetPath`.
void Init() {
    *readonlyPath = Content::DefaultFolder() / "";
    *writablePath = GetPath(Settings::SaveFolder() / "");
    mainThreadID = std::this_thread::get_id();
}

const std::string& ReadonlyPath() { return *readonlyPath; }
const std::string& WritablePath() { return *writablePath; }

std::string GetPath(std::string path) {
    std::filesystem::create_directories(path);
    return path;
}

std::string NormalizerDir(std::string_view dir) {
    std::string normal;
    for (const char c : dir) {
        if (c != '/' && c != '\\')
            normal += c;
        else if (!normal.ends_with('/'))
            normal += '/';
    }
    return normal;
}

bool IsMainThread() { return mainThreadID.load() == std::this_thread::get_id(); }

std::string FormatBytes(float size) {
    constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    float amount = std::abs(size);
    size_t unit = 0;
    // The bound on the unit keeps the index inside the table. 1536 is divided once and prints as
    // "1.50KB".
    for (; amount >= 1024 && unit + 1 < std::size(kUnits); ++unit) amount /= 1024;
    return fmt::format("{}{:.2f}{}", size < 0 ? "-" : "", amount, kUnits[unit]);
}

float aspectRatio() {
    // Measured once, so a later rotation or resize does not change the answer.
    if (!*firstAspectRatio)
        *firstAspectRatio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    return **firstAspectRatio;
}

bool IpadAspectRatio() { return aspectRatio() > kNarrowestTablet; }
bool IsLongScreen() { return aspectRatio() < kWidestLongScreen; }

void GetDebugState([[maybe_unused]] bool& flag) {
#ifndef NDEBUG
    flag = true;
#endif
}

TexturePtr Snapshoot(Camera& camera, int width, int height) {
    TexturePtr picture = Texture::Create(width, height);
    Graphics::DrawCamera(camera, picture);
    return picture;
}

int CalculateThreadCount(int count) {
    return CalculateThreadCount(count, Application::ProcessorCount(), Application::MemoryMegabytes());
}

int CalculateThreadCount(int count, int cores, int memoryMegabytes) {
    constexpr int kTinyMemory = 512, kSmallMemory = 1024;
    constexpr int kMostWithSmallMemory = 2, kMostAtLowLoad = 6;

    if (count != AutomaticLowLoad && count != AutomaticHighLoad) return count;
    // Unknown memory counts as 1024 MB, which allows two threads at most.
    if (memoryMegabytes <= 0) memoryMegabytes = kSmallMemory;
    if (cores <= 1 || memoryMegabytes <= kTinyMemory) return 0;
    // With 8 cores and 4096 MB, low load gives 4 threads and high load 8; with 1024 MB both give
    // 2.
    const int threads = count == AutomaticHighLoad ? cores : std::min(cores / 2, kMostAtLowLoad);
    return memoryMegabytes <= kSmallMemory ? std::min(threads, kMostWithSmallMemory) : threads;
}

}  // namespace pw::GameUtility
