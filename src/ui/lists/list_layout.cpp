/*
 * Computes element rectangles one after the other, and narrows down which of them can meet a
 * stretch of the scroll axis. Restart sets the rules and drops the old rectangles; each
 * LayoutElement then places one at the cursor `next_` and moves it on. The cursor counts downwards
 * while the rectangles have +Y up, hence the changes of sign.
 */
#include "ui/lists/list_layout.h"

#include <algorithm>

namespace pw {
namespace {

// Two such lengths still add up within an int.
constexpr double kLongest = 1e9;

IVec2 Whole(glm::dvec2 lengths) { return glm::clamp(lengths, -kLongest, kLongest); }

/// Where a rectangle begins along the scroll axis, inwards from the content's edge.
double StartOf(const stRect& rect, int axis) { return axis == 0 ? rect.m_left : -rect.m_top; }

}  // namespace

stRect stRect::At(int left, int top, IVec2 size) {
    return {.m_width = size.x,
            .m_height = size.y,
            .m_top = top,
            .m_bottom = top - size.y,
            .m_left = left,
            .m_right = left + size.x,
            .m_center = {left + size.x * 0.5f, top - size.y * 0.5f}};
}

void ListLayout::Restart(const Rules& rules) {
    rules_ = rules;
    rects_.clear();
    next_ = ScrollAxisOf(rules.type) == 0 ? Vec2(rules.startOffset, 0) : Vec2(0, -rules.startOffset);
    contentSize_ = Vec2(0);
    longest_ = 0;
    ordered_ = true;
}

void ListLayout::LayoutElement(Vec2 wanted) {
    // Rectangles are whole numbers but the cursor keeps its fractions, so errors do not add up:
    // size 10 with spacing 0.5 starts elements at 0, 10 and 21.
    const IVec2 size = Whole(glm::max(wanted, 0.f)), inset = Whole(next_);
    const int along = ScrollAxisOf(rules_.type), across = 1 - along;
    const stRect rect = stRect::At(inset.x, -inset.y, size);
    if (!rects_.empty() && StartOf(rect, along) < StartOf(rects_.back(), along)) ordered_ = false;
    rects_.push_back(rect);
    contentSize_ = glm::max(contentSize_, Vec2(inset + size));
    longest_ = std::max(longest_, size[along]);

    // A spacing below minus the size steps backwards, and the elements overlap.
    const Vec2 pitch = Vec2(size) + rules_.spacing;
    if (IsGrid(rules_.type)) {
        next_[across] += pitch[across];
        // Stays on the line if another cell of this size fits: with an area of 250, cells of 100
        // and spacing 10, the second would-be neighbour ends at 320, so two fit. The test follows
        // the placing, so a line holds at least one cell.
        if (next_[across] + size[across] <= rules_.area[across]) return;
        next_[across] = 0;
    }
    next_[along] += pitch[along];
}

std::pair<int, int> ListLayout::Near(float from, float to) const {
    if (!ordered_) return {0, static_cast<int>(rects_.size())};
    const auto start = [axis = ScrollAxisOf(rules_.type)](const stRect& rect) { return StartOf(rect, axis); };
    // An element that starts before the stretch may still reach into it, hence the longest length:
    // for 250 to 400 with elements of 100, starts from 150 to 400 qualify.
    return {std::ranges::lower_bound(rects_, double(from) - longest_, {}, start) - rects_.begin(),
            std::ranges::upper_bound(rects_, double(to), {}, start) - rects_.begin()};
}

}  // namespace pw
