#pragma once

#include <string>
#include <string_view>

#include "core/utility/scene_objects.h"
#include "engine/graphics/camera.h"

/// The roots of the game's files, the main thread, and small facts about the device.
namespace pw::GameUtility {

inline constexpr std::string_view version = "1.0.43";
inline constexpr int buildNum = 1;
inline constexpr std::string_view OS = "Android";
inline constexpr std::string_view ChannelID = "None";
inline constexpr bool useServerData = true;
inline constexpr int IphoneXTopH = 64;

/// The game has no editor to run in.
inline constexpr bool isEditorMode = false;

/// The name of this platform's folder of asset bundles.
inline constexpr std::string_view Platform = "quellanAndroid";

/// Sets the roots and the main thread. It runs before the first scene loads.
void Init();
inline void OnGameStartUp() { Init(); }

/// The folder of the shipped content and that of the save; both end in "/".
const std::string& ReadonlyPath();
const std::string& WritablePath();

/// The same path, after making its folder.
std::string GetPath(std::string path);

/// Turns every run of slashes and backslashes into one slash.
std::string NormalizerDir(std::string_view dir);

/// Safe on any thread.
bool IsMainThread();

/// Such as "1.50KB". Sizes beyond the largest unit, PB, are counted in that.
std::string FormatBytes(float size);

/// Width over height, as it was when first asked for.
float aspectRatio();
bool IpadAspectRatio();
bool IsLongScreen();
inline bool IsIphoneXDevice() { return false; }
inline std::string GetPlayerIPAdress() { return ""; }

/// Sets the flag in a build with assertions.
void GetDebugState(bool& flag);

inline void _SetActive(Ref<Node> object, bool active) { Utility::SetActiveEx(object, active); }

/// What the camera sees, as a new picture of that size.
TexturePtr Snapshoot(Camera& camera, int width, int height);

inline constexpr int AutomaticLowLoad = -1, AutomaticHighLoad = -2;

/// The worker threads to use: `count` itself, unless it asks for an automatic choice.
int CalculateThreadCount(int count);
int CalculateThreadCount(int count, int cores, int memoryMegabytes);

}  // namespace pw::GameUtility
