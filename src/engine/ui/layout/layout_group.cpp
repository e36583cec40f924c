/*
 * Places a node's children in a row, a column or a grid, one axis at a time. Measure totals what
 * the children ask for; Arrange then divides the size that the node got and hands each part to
 * Layout::PlaceChild. Both use the same helpers, SizesOf for lines and CellCounts for grids, so
 * that asking and placing agree, and neither keeps anything for the other.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/scene/components/fields.h"
#include "engine/text/locale/language.h"
#include "engine/ui/layout/layout_element.h"

namespace pw {

PW_COMPONENT(HorizontalLayout);
PW_COMPONENT(VerticalLayout);
PW_COMPONENT(GridLayout);

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding_);
    fields("align", alignment_);
}

float LayoutGroup::Room(int axis) const { return GetNode().Rect().Size()[axis] - PaddingAlong(axis); }

// In a room of 100, a size of 60 at an alignment of 0.5 starts 20 past the padding. A size beyond
// the room makes the difference negative, which divides the overflow likewise.
float LayoutGroup::StartOf(int axis, float size) const {
    return padding_[axis] + (Room(axis) - size) * AlignmentAlong(alignment_, axis);
}

// An uncontrolled child gives one size as both minimum and preferred, so it neither shrinks nor
// grows; with expand_ only the cell around it does.
LayoutSizes LineLayout::SizesOf(Node& child, int axis) const {
    LayoutSizes sizes;
    if (Includes(control_, axis)) {
        sizes = Layout::Measure(child, axis);
    } else {
        const SizeFitter* fitter = child.Query<SizeFitter>();
        const float size =
            fitter && fitter->Fits(axis) ? fitter->FittedSize(axis) : child.Rect().Size()[axis];
        sizes = {size, size, 0};
    }
    if (Includes(expand_, axis)) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

LayoutSizes LineLayout::Measure(int axis) {
    const auto children = Layout::ChildrenOf(GetNode());
    const auto join = [&](float a, float b) { return axis == axis_ ? a + b : std::max(a, b); };
    LayoutSizes total{0, 0, 0};
    for (const Ref<Node>& child : children) {
        const LayoutSizes sizes = SizesOf(*child, axis);
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
    }
    // The count is unsigned: without children the subtraction would wrap round to a huge number.
    const float gaps = axis == axis_ && !children.empty() ? spacing_ * (children.size() - 1) : 0;
    return {total.min + gaps + PaddingAlong(axis), total.preferred + gaps + PaddingAlong(axis),
            total.flexible};
}

void LineLayout::Arrange(int axis) { axis == axis_ ? ArrangeAlong() : ArrangeAcross(); }

void LineLayout::ArrangeAlong() {
    const LayoutSizes total = Measure(axis_);
    const float size = GetNode().Rect().Size()[axis_];
    const float give = total.preferred - total.min;
    // All children move from minimum to preferred by one common fraction: a minimum of 100, a
    // preferred of 200 and a size of 150 grant 0.5. Padding and gaps are in both totals and so
    // cancel out.
    const float granted = give > 0 ? std::clamp((size - total.min) / give, 0.f, 1.f) : 0;
    const float share = total.flexible > 0 ? std::max(size - total.preferred, 0.f) / total.flexible : 0;
    const float used = total.min + give * granted + share * total.flexible;

    auto children = Layout::ChildrenOf(GetNode());
    // The two reasons to reverse cancel out when both hold.
    if (reverse_ != (phrase_ && TextLanguage::IsRightToLeft(TextLanguage::Tag())))
        std::ranges::reverse(children);
    float inset = StartOf(axis_, used - PaddingAlong(axis_));
    for (const Ref<Node>& child : children) {
        const LayoutSizes sizes = SizesOf(*child, axis_);
        const float cell = glm::mix(sizes.min, sizes.preferred, granted) + sizes.flexible * share;
        // An uncontrolled child sits in the middle of its cell: 50 in a cell of 80 starts 15 in.
        const float own = Includes(control_, axis_) ? cell : sizes.preferred;
        Layout::PlaceChild(*child, axis_, inset + (cell - own) / 2, own);
        inset += cell + spacing_;
    }
}

void LineLayout::ArrangeAcross() {
    const int axis = 1 - axis_;
    const bool controls = Includes(control_, axis);
    for (const Ref<Node>& child : Layout::ChildrenOf(GetNode())) {
        const bool stretches = child->Rect().AnchorMin()[axis] != child->Rect().AnchorMax()[axis];
        if (stretches && !controls) continue;
        const LayoutSizes sizes = SizesOf(*child, axis);
        const float most =
            controls && sizes.flexible > 0 ? Room(axis) : std::min(sizes.preferred, Room(axis));
        // The minimum wins over the room, so a child may overflow. For an uncontrolled child this
        // gives back its own size.
        const float size = std::max(sizes.min, most);
        Layout::PlaceChild(*child, axis, StartOf(axis, size), size);
    }
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing_);
    fields("control", control_);
    fields("expand", expand_);
    fields("reverse", reverse_);
    fields("phrase", phrase_);
}

// Columns, then rows. A count of rows wins over one of columns, and with neither the node's
// present width decides, so the width must be settled before the height is measured.
IVec2 GridLayout::CellCounts(int children) const {
    if (children == 0) return {0, 0};
    const auto linesOf = [children](int length) { return (children + length - 1) / length; };
    if (rows_ > 0) return {linesOf(rows_), std::min(rows_, children)};
    constexpr float kSlack = 0.001f;
    // The last cell has no gap after it, so the room is lent one: 320 with cells of 100 and gaps
    // of 10 fits 330 / 110 = 3. The slack keeps rounding from losing a column that just fits.
    const float fitting = (Room(0) + spacing_.x + kSlack) / std::max(cell_.x + spacing_.x, 1.f);
    const int columns = columns_ > 0 ? columns_ : std::max(static_cast<int>(fitting), 1);
    return {std::min(columns, children), linesOf(columns)};
}

float GridLayout::Span(int axis, int cells) const {
    return cells > 0 ? cells * cell_[axis] + (cells - 1) * spacing_[axis] : 0;
}

LayoutSizes GridLayout::Measure(int axis) {
    const IVec2 counts = CellCounts(static_cast<int>(Layout::ChildrenOf(GetNode()).size()));
    const float size = Span(axis, counts[axis]) + PaddingAlong(axis);
    // A grid that is free to wrap can shrink to a single column.
    const bool wraps = axis == 0 && columns_ <= 0 && rows_ <= 0;
    return {wraps ? Span(axis, 1) + PaddingAlong(axis) : size, size};
}

void GridLayout::Arrange(int axis) {
    const auto children = Layout::ChildrenOf(GetNode());
    const int count = static_cast<int>(children.size());
    const IVec2 counts = CellCounts(count);
    const float start = StartOf(axis, Span(axis, counts[axis]));
    for (int i = 0; i < count; ++i) {
        const IVec2 cell = rows_ > 0 ? IVec2(i / counts.y, i % counts.y) : IVec2(i % counts.x, i / counts.x);
        Layout::PlaceChild(*children[i], axis, start + cell[axis] * (cell_[axis] + spacing_[axis]),
                           cell_[axis]);
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cell", cell_);
    fields("spacing", spacing_);
    fields("columns", columns_);
    fields("rows", rows_);
}

}  // namespace pw
