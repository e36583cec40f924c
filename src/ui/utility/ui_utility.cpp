/*
 * Gathers stateless helpers for UI code: node trees, conversions between world, screen and canvas
 * points, the canvas size of a form, text clean-up, image looks and stored preferences. The
 * world-to-canvas conversions chain two steps, from world to screen with the main camera and from
 * screen to canvas with the UI camera. SetImageSprite relies on the mask helpers to carry mask
 * numbers from an image's old material to its new one.
 */
#include "ui/utility/ui_utility.h"

#include <algorithm>

#include "core/utility/scene_objects.h"
#include "engine/graphics/camera.h"
#include "engine/platform/display/screen.h"
#include "engine/storage/preferences.h"
#include "engine/text/locale/pattern.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/pictures/image.h"
#include "engine/world/renderers/sprite_renderer.h"
#include "ui/forms/form_root.h"

namespace pw::CUIUtility {

void SetGameObjectLayer(Ref<Node> target, int layer) {
    if (target) target->SetLayerOfTree(layer);
}

void ActiveChilds(Ref<Node> fatherRoot, bool isActive) { Utility::SetChildrenActive(fatherRoot, isActive); }

// The local scale is read under the old parent and written while the node has none, when local and
// world scale are the same. The order of the steps is what gives the effect.
void ResetUIScale(Node& target) {
    const Ref<Node> parent = target.Parent();
    const Vec3 scale = target.LocalScale();
    target.SetParent(nullptr);
    target.SetLocalScale(scale);
    target.SetParent(parent);
}

Ref<CUIForm> GetFormScript(Ref<Node> transform) {
    return transform ? transform->GetInParents<CUIForm>() : nullptr;
}

Vec2 WorldToScreenPoint(Ref<Camera> camera, Vec3 worldPoint) {
    return ScreenSpace::FromWorld(worldPoint, camera);
}

// Without a camera the screen point comes back unconverted, with z beside it.
Vec3 ScreenToWorldPoint(Ref<Camera> camera, Vec2 screenPoint, float z) {
    return camera ? camera->ScreenToWorld({screenPoint, z}) : Vec3(screenPoint, z);
}

// A failed conversion gives zero, which a caller cannot tell from a real hit on the origin.
Vec2 Screen_To_Vinta_LocalPoint(Ref<Camera> uiCam, Vec2 screenPoint, const Node& canvasTrans) {
    return ScreenSpace::ToLocal(canvasTrans, screenPoint, uiCam).value_or(Vec2(0));
}

Vec3 Screen_To_Vinta_WorldPoint(Ref<Camera> uiCam, Vec2 screenPoint, const Node& canvasTrans) {
    return ScreenSpace::ToWorld(canvasTrans, screenPoint, uiCam).value_or(Vec3(0));
}

Vec2 World_To_Vinta_LocalPoint(Ref<Camera> mainCam, Ref<Camera> uiCam, Vec3 worldPos,
                               const Node& canvasTrans) {
    // Without a main camera the world x and y are returned as they are, not converted to the
    // canvas.
    if (!mainCam) return worldPos;
    return Screen_To_Vinta_LocalPoint(uiCam, WorldToScreenPoint(mainCam, worldPos), canvasTrans);
}

Vec3 World_To_Vinta_WorldPoint(Ref<Camera> mainCam, Ref<Camera> uiCam, Vec3 worldPos,
                               const Node& canvasTrans) {
    if (!mainCam) return worldPos;
    return Screen_To_Vinta_WorldPoint(uiCam, WorldToScreenPoint(mainCam, worldPos), canvasTrans);
}

// Take a reference of 1000 by 500 and a screen of 2000 by 1500, so scales of 2 and 3. Shrink
// divides the screen by 3, giving about 667 by 500; Expand divides by 2, giving 1000 by 750; a
// match of 0.5 divides by 2.5, giving 800 by 600.
Vec2 GetViewSize(const CUIForm& uiform) {
    const Ref<CanvasScaler> scaler = uiform.canvasScaler;
    if (!scaler || scaler->mode != ScaleMode::WithScreenSize) return uiform.m_referenceResolution;
    const Vec2 screen = Screen::Size();
    const Vec2 scales = screen / uiform.m_referenceResolution;
    switch (scaler->screenMatch) {
        case ScreenMatch::Shrink: return screen / std::max(scales.x, scales.y);
        case ScreenMatch::Expand: return screen / std::min(scales.x, scales.y);
        case ScreenMatch::WidthOrHeight: break;
    }
    return screen / glm::mix(scales.x, scales.y, std::clamp(scaler->match, 0.f, 1.f));
}

Vec2 GetScale(const CUIForm& uiform) { return GetViewSize(uiform) / uiform.m_referenceResolution; }

// More than emoji goes: also control characters up to U+0019, line breaks and tabs among them,
// vertical bars and whole tags in angle brackets. "a<b>c|d" becomes "acd".
std::string RemoveEmoji(std::string_view str) {
    const Pattern s_regexEmoji(R"([\u0000-\u0019]|[\U0001F300-\U0001F6FF]|\u007c|<[^>]*>)");
    return s_regexEmoji.Replace(str, "");
}

// SetMaterailMaskPars walks the same key list, so a position in the array means the same number in
// both.
MaskParameters GetMaterailMaskPars(const Material& mat) {
    MaskParameters pars;
    std::ranges::transform(s_materianlParsKey, pars.begin(), [&](auto key) { return mat.Number(key); });
    return pars;
}

void SetMaterailMaskPars(const MaskParameters& pars, Material& mat) {
    for (size_t i = 0; i < pars.size(); ++i) mat.numbers[std::string(s_materianlParsKey[i])] = pars[i];
}

// Turning grey off sets the default colour; an earlier tint is not restored.
void SetImageGrey(Ref<Graphic> graphic, bool isSetGrey) {
    if (graphic) graphic->SetColor(isSetGrey ? s_Color_Grey : Color());
}

void SetImageSprite(Ref<Image> image, Ref<Node> prefab, bool isShowSpecMatrial) {
    if (!image) return;
    // With no prefab the sprite is cleared but the material stays; a prefab without a renderer
    // changes nothing.
    if (!prefab) return image->SetSprite({});
    const Ref<SpriteRenderer> renderer = prefab->Get<SpriteRenderer>();
    if (!renderer) return;
    image->SetSprite(renderer->sprite);

    MaterialPtr special;
    const Material& material = renderer->material;
    if (isShowSpecMatrial && !material.name.empty() && material.name != s_ui_defaultShaderName) {
        // The mask numbers are written into a copy, so the prefab's own material keeps its values.
        special = std::make_shared<Material>(material);
        if (const MaterialPtr& before = image->GetMaterial())
            SetMaterailMaskPars(GetMaterailMaskPars(*before), *special);
    }
    // If no special material was made, this passes null and so drops the one set before.
    image->SetMaterial(special);
}

// The engine commits the preferences at the end of the frame.

void SetIntValueToPlayerPrefeb(std::string_view key, int value) {
    // Writes only a value that differs from what is read back.
    if (Preferences::GetInt(key) != value) Preferences::SetInt(key, value);
}

void SetStringValueToPlayerPrefeb(std::string_view key, std::string_view value) {
    if (Preferences::GetString(key) != value) Preferences::SetString(key, value);
}

int GetIntValueToPlayerPrefeb(std::string_view key) { return Preferences::GetInt(key); }
std::string GetStringValueToPlayerPrefeb(std::string_view key) { return Preferences::GetString(key); }

}  // namespace pw::CUIUtility
