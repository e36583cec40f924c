/*
 * Clamps a value to 0..1 and shows it through the image's fill or its right edge.
 */
#include "ui/common/progress_bar.h"

#include <algorithm>

#include "core/utility/values/numbers.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/pictures/image.h"

namespace pw {

PW_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields& fields) {
    fields("image", ProgressBarImage);
    fields("value", m_fValue);
    fields("horizontalPadding", HorizontalPadding);
    fields("verticalPadding", VerticalPadding);
    fields("byFill", FillFlag);
}

void ProgressBar::SetValue(float value) {
    // Stored before the check for an image, so `Value` is right even when nothing can be drawn.
    m_fValue = std::clamp(value, 0.f, 1.f);
    if (!ProgressBarImage) return;
    if (FillFlag) return ProgressBarImage->SetFill(m_fValue);

    const Vec2 size = GetNode().Rect().Size();
    RectTransform& bar = ProgressBarImage->GetNode().Rect();
    // With a node 201 wide and a padding of 1, the value 0.5 gives a width of 100.
    const float width = Utils::RangeToRange(m_fValue, 0, 1, 0, size.x - HorizontalPadding);
    bar.SetOffsets(bar.OffsetMin(), {width, size.y / 2 - VerticalPadding});
}

}  // namespace pw
