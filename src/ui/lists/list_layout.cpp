#include "ui/lists/list_layout.h"

#include <algorithm>

namespace pw {
namespace {

// Two such lengths still add up within an int.
constexpr double kLongest = 1e9;

IVec2 Whole(glm::dvec2 lengths) { return glm::clamp(lengths, -kLongest, kLongest); }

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
}

void ListLayout::LayoutElement(Vec2 wanted) {
    const IVec2 size = Whole(glm::max(wanted, 0.f)), inset = Whole(next_);
    const int along = ScrollAxisOf(rules_.type), across = 1 - along;
    rects_.push_back(stRect::At(inset.x, -inset.y, size));
    contentSize_ = glm::max(contentSize_, Vec2(inset + size));
    longest_ = std::max(longest_, size[along]);

    // Never backwards, so that the rectangles stay in order.
    const Vec2 pitch = glm::max(Vec2(size) + rules_.spacing, 0.f);
    if (IsGrid(rules_.type)) {
        next_[across] += pitch[across];
        if (next_[across] + size[across] <= rules_.area[across]) return;
        next_[across] = 0;
    }
    next_[along] += pitch[along];
}

std::pair<int, int> ListLayout::Near(float from, float to) const {
    const auto start = [axis = ScrollAxisOf(rules_.type)](const stRect& rect) -> double {
        return axis == 0 ? rect.m_left : -rect.m_top;
    };
    return {std::ranges::lower_bound(rects_, double(from) - longest_, {}, start) - rects_.begin(),
            std::ranges::upper_bound(rects_, double(to), {}, start) - rects_.begin()};
}

}  // namespace pw
