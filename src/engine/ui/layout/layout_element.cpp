/*
 * Holds the sizes that a node states for itself and fits a node to its preferred size. The setters
 * store a value and request a layout, so the change shows only once that is rebuilt.
 */
#include "engine/ui/layout/layout_element.h"

#include <algorithm>

#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(LayoutElement);
PW_COMPONENT(SizeFitter);

void LayoutElement::SetIgnored(bool ignored) {
    ignored_ = ignored;
    Layout::Request(GetNode());
}

void LayoutElement::SetMinSize(Vec2 size) {
    min_ = size;
    Layout::Request(GetNode());
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    preferred_ = size;
    Layout::Request(GetNode());
}

void LayoutElement::SetFlexibleSize(Vec2 size) {
    flexible_ = size;
    Layout::Request(GetNode());
}

void LayoutElement::Describe(Fields& fields) {
    fields("ignore", ignored_);
    fields("min", min_);
    fields("preferred", preferred_);
    fields("flexible", flexible_);
}

void SizeFitter::SetFit(Axes fit) {
    fit_ = fit;
    Layout::Request(GetNode());
}

// A negative maximum sets no limit: a preferred 300 stays 300 with -1 but becomes 200 with a
// maximum of 200.
float SizeFitter::FittedSize(int axis) const {
    const float preferred = Layout::Measure(GetNode(), axis).preferred;
    return max_[axis] < 0 ? preferred : std::min(preferred, max_[axis]);
}

void SizeFitter::Arrange(int axis) {
    if (!Fits(axis)) return;
    // Starts from the present size so that the other axis keeps its own.
    Vec2 size = GetNode().Rect().Size();
    size[axis] = FittedSize(axis);
    GetNode().Rect().SetSize(size);
}

void SizeFitter::Describe(Fields& fields) {
    fields("fit", fit_);
    fields("max", max_);
}

}  // namespace pw
