#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "assets/texts/text_format.h"
#include "engine/base/maths/color.h"
#include "engine/scene/node.h"

namespace pw {

class Camera;
class CUIForm;
class Graphic;
class Image;
class Label;
struct Material;

/// Small functions for the user interface. A missing camera stands for an overlay.
namespace CUIUtility {

inline constexpr int c_defaultLayer = 0, c_uiLayer = 5;
inline constexpr int c_UIBottomBg = 18, c_hideLayer = 31;  // a form's related scenes, shown and hidden
inline constexpr int c_formBaseWidth = 960, c_formBaseHeight = 640;
inline constexpr float c_floatEqualPrecision = 0.001f;
inline constexpr Color s_Color_Grey = Color::FromBytes(80, 80, 80);
inline constexpr std::string_view s_ui_defaultShaderName = "Sprites/Default";
inline constexpr std::array<std::string_view, 6> s_materianlParsKey = {
    "_StencilComp", "_Stencil", "_StencilOp", "_StencilWriteMask", "_StencilReadMask", "_ColorMask"};

inline constexpr std::string_view s_Form_Battle_Dir = "Vinta/Form/Battle/";
inline constexpr std::string_view s_Form_System_Dir = "Vinta/Form/System/";
inline constexpr std::string_view s_Form_Common_Dir = "Vinta/Form/Common/";
inline constexpr std::string_view s_Form_Part_Dir = "Vinta/Form/Part/";
inline constexpr std::string_view s_Sprite_Battle_Dir = "Vinta/Sprite/Battle/";
inline constexpr std::string_view s_Sprite_System_Dir = "Vinta/Sprite/System/";
inline constexpr std::string_view s_Sprite_Common_Dir = "Vinta/Sprite/Common/";
inline constexpr std::string_view s_Sprite_Dynamic_Dir = "Vinta/Sprite/Dynamic/";
inline constexpr std::string_view s_Sprite_Dynamic_Quality_Dir = "Vinta/Sprite/Dynamic/Quality/";

// Nodes.
void SetGameObjectLayer(Ref<Node> target, int layer);
void ActiveChilds(Ref<Node> fatherRoot, bool isActive);
void ResetUIScale(Node& target);
Ref<CUIForm> GetFormScript(Ref<Node> transform);

template <class T>
Ref<T> GetComponentInChildren(Ref<Node> go) {
    return go ? go->GetInTree<T>() : nullptr;
}

/// Stores each node's first `T` from `count` on, as far as there is room.
template <class T>
void GetComponentsInChildren(Node& go, std::span<Ref<T>> components, int& count) {
    go.ForEachInTree([&](const Node& node) {
        if (const Ref<T> found = node.Get<T>(); found && count < std::ssize(components))
            components[count++] = found;
    });
}

// Between the world, the screen and a canvas. A point that misses the canvas's plane gives zero.
Vec2 WorldToScreenPoint(Ref<Camera> camera, Vec3 worldPoint);
Vec3 ScreenToWorldPoint(Ref<Camera> camera, Vec2 screenPoint, float z);
Vec2 Screen_To_Vinta_LocalPoint(Ref<Camera> uiCam, Vec2 screenPoint, const Node& canvasTrans);
Vec3 Screen_To_Vinta_WorldPoint(Ref<Camera> uiCam, Vec2 screenPoint, const Node& canvasTrans);
Vec2 World_To_Vinta_LocalPoint(Ref<Camera> mainCam, Ref<Camera> uiCam, Vec3 worldPos,
                               const Node& canvasTrans);
Vec3 World_To_Vinta_WorldPoint(Ref<Camera> mainCam, Ref<Camera> uiCam, Vec3 worldPos,
                               const Node& canvasTrans);

/// The screen's size in the form's units, and that as a multiple of its design size.
Vec2 GetViewSize(const CUIForm& uiform);
Vec2 GetScale(const CUIForm& uiform);

// Numbers and texts.
constexpr float ValueInRange(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
inline bool Approximately(float a, float b) { return glm::abs(a - b) < c_floatEqualPrecision; }

template <class... Values>
std::string StringReplace(std::string_view scrStr, const Values&... values) {
    return FormatText(scrStr, values...);
}

/// Also drops control characters, bars and markup tags.
std::string RemoveEmoji(std::string_view str);

// Images.
using MaskParameters = std::array<float, s_materianlParsKey.size()>;
MaskParameters GetMaterailMaskPars(const Material& mat);
void SetMaterailMaskPars(const MaskParameters& pars, Material& mat);
void SetImageGrey(Ref<Graphic> graphic, bool isSetGrey);

/// Takes the sprite of the template's sprite renderer and, if asked, its special material.
void SetImageSprite(Ref<Image> image, Ref<Node> prefab, bool isShowSpecMatrial = false);

// These answer older callers, and have no effect.
inline Vec2 GetFixedTextSize(Ref<Label>, std::string_view /*content*/, float /*fixedWidth*/) { return {}; }
inline void SetImageSprite(Ref<Image>, std::string_view /*path*/, Ref<CUIForm>, bool /*loadSync*/,
                           bool /*needCached*/, bool /*unloadBelongedAssetBundleAfterLoaded*/,
                           bool /*isShowSpecMatrial*/) {}
inline void SetGenderImageSprite(Ref<Image>, bool /*bGender*/) {}
inline void SetObjImage(Ref<Node> /*targetTrans*/, std::string_view /*imgPath*/, Ref<CUIForm>) {}

// Preferences; a value that is stored already is not written again.
void SetIntValueToPlayerPrefeb(std::string_view key, int value);
void SetStringValueToPlayerPrefeb(std::string_view key, std::string_view value);
int GetIntValueToPlayerPrefeb(std::string_view key);
std::string GetStringValueToPlayerPrefeb(std::string_view key);

}  // namespace CUIUtility
}  // namespace pw
