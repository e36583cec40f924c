/*
 * Works out the pixels per canvas unit, from a fixed factor or by comparing the screen with a
 * reference size.
 */
#include "engine/ui/canvas/canvas_scaler.h"

#include <algorithm>

#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"

namespace pw {

PW_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    // Keeps a factor of zero or less out of the division in Canvas::Fit.
    constexpr float kLeastFactor = 0.01f;
    if (mode == ScaleMode::ConstantPixelSize) return std::max(factor, kLeastFactor);
    // For 1500 by 2001 pixels and a reference of 750 by 1334 the ratios are 2 and 1.5: Expand
    // takes 1.5, Shrink 2, and a `match` of 0.5 gives 1.75.
    const Vec2 ratio = pixels / glm::max(reference, Vec2(1));
    if (screenMatch == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatch == ScreenMatch::Shrink) return std::max(ratio.x, ratio.y);
    return glm::mix(ratio.x, ratio.y, std::clamp(match, 0.f, 1.f));
}

void CanvasScaler::Describe(Fields& fields) {
    fields("mode", mode);
    fields("reference", reference);
    fields("screenMatch", screenMatch);
    fields("match", match);
    fields("factor", factor);
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = GetNode().Query<Canvas>()) canvas->Fit();
}

}  // namespace pw
