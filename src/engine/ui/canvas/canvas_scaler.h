#pragma once

#include "engine/base/maths/math.h"
#include "engine/base/named_enum.h"
#include "engine/scene/components/component.h"

namespace pw {

PW_ENUM(ScaleMode, ConstantPixelSize, WithScreenSize);

/// Expand grows the canvas until the whole design fits; Shrink crops it; WidthOrHeight blends by `match`.
PW_ENUM(ScreenMatch, WidthOrHeight, Expand, Shrink);

/// Decides how many pixels a unit of its node's canvas covers. Changes show at the canvas's next fit:
/// every frame, and when this is enabled.
class CanvasScaler final : public Component {
public:
    ScaleMode mode = ScaleMode::WithScreenSize;
    Vec2 reference{750, 1334};
    ScreenMatch screenMatch = ScreenMatch::Expand;
    float match = 0;   // 0 keeps the width, 1 the height
    float factor = 1;  // for ConstantPixelSize

    float ScaleFor(Vec2 pixels) const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
};

}  // namespace pw
