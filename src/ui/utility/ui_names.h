/*
 * Gives shared names to strings that must be spelled the same wherever they are used: an event,
 * tags, layers and canvas paths. The code holds constants only, grouped by namespace, with no
 * state and no calls to order. Being inline, each constant is one object across the program,
 * however many sources include it.
 */
#pragma once

#include <string_view>

namespace pw {

/// Events on the typed router.
namespace UIEventID {
/// Carries the closed form's path as a `std::string`.
inline constexpr std::string_view UI_FORM_CLOSED = "UI_FORM_CLOSED";
}  // namespace UIEventID

namespace TagManager::Tag {
// Each tag's value equals its identifier, which does not hold for all the layers below.
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";
}  // namespace TagManager::Tag

/// The names of the layers, from layer 0 on.
namespace TagManager::Layer {
// The place in this list is the layer's number, so an entry put in between would shift those after
// it.
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view TransparentFX = "TransparentFX";
inline constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
// The number in this name is its place, as with Default_6 and Default_7. These entries keep UI at
// 5 and UI3D at 8.
inline constexpr std::string_view Default_3 = "";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view Default_6 = "";
inline constexpr std::string_view Default_7 = "";
// An identifier cannot start with a digit, so it differs from the value.
inline constexpr std::string_view UI3D = "3DUI";
inline constexpr std::string_view Hide = "Hide";
inline constexpr std::string_view UIRaw = "UIRaw";
inline constexpr std::string_view Particles = "Particles";
}  // namespace TagManager::Layer

/// Bundle paths of the developer canvases and of retired ones.
namespace CUIID {
// Folder and file names vary in case from path to path, as in debug/ui and debug/UI, so copy them
// exactly.
inline constexpr std::string_view Canvas_Log = "assets/gamecore/bundle/debug/ui/Canvas_Log.prefab";
inline constexpr std::string_view Canvas_Debug = "assets/gamecore/bundle/debug/ui/canvas_debug.prefab";
inline constexpr std::string_view Canvas_Test = "assets/gamecore/bundle/debug/UI/Canvas_Test.prefab";
inline constexpr std::string_view Canvas_Dump_Res = "assets/gamecore/bundle/debug/UI/Canvas_Dump_Res.prefab";
inline constexpr std::string_view Canvas_GoogleSDK = "assets/bundle/debug/UI/Canvas_GoogleSDK.prefab";
inline constexpr std::string_view Canvas_Main = "assets/bundle/prefabs/vinta/Canvas_Main.prefab";
inline constexpr std::string_view Canvas_Level = "assets/bundle/prefabs/vinta/Canvas_Level.prefab";
inline constexpr std::string_view Canvas_Play = "assets/bundle/prefabs/vinta/Canvas_Play.prefab";
inline constexpr std::string_view Canvas_PopupTips = "assets/bundle/prefabs/vinta/Canvas_PopupTips.prefab";
inline constexpr std::string_view Canvas_Guide = "assets/bundle/prefabs/vinta/Canvas_Guide.prefab";
inline constexpr std::string_view Canvas_Setting = "assets/bundle/prefabs/vinta/Canvas_Setting.prefab";
}  // namespace CUIID

}  // namespace pw
