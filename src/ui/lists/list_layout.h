#pragma once

#include <utility>
#include <vector>

#include "engine/base/maths/math.h"
#include "engine/base/named_enum.h"

namespace pw {

/// A column, a row, a grid filled row by row, and a grid filled column by column.
PW_ENUM(enUIListType, Vertical, Horizontal, VerticalGrid, HorizontalGrid);

/// The axis along which such a list grows: 0 for x, 1 for y.
constexpr int ScrollAxisOf(enUIListType type) {
    return type == enUIListType::Horizontal || type == enUIListType::HorizontalGrid ? 0 : 1;
}
constexpr bool IsGrid(enUIListType type) { return type >= enUIListType::VerticalGrid; }

/// An element's rectangle from the content's top left corner, with +Y up.
struct stRect {
    int m_width = 0, m_height = 0;
    int m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
    Vec2 m_center{0};

    static stRect At(int left, int top, IVec2 size);
};

/// The rectangles of a list's elements, laid out one after the other.
class ListLayout {
public:
    struct Rules {
        enUIListType type = enUIListType::Vertical;
        Vec2 spacing{0};
        float startOffset = 0;  // along the scroll axis
        Vec2 area{0};           // where a grid wraps
    };

    void Restart(const Rules& rules);

    /// Lays out one more element. A negative size counts as none.
    void LayoutElement(Vec2 size);

    const stRect& operator[](int index) const { return rects_.at(index); }
    Vec2 ContentSize() const { return contentSize_; }

    /// The indices, from the first to before the second, outside which no element meets a stretch of the
    /// scroll axis. That is measured from the content's left or top edge, inwards. Where a spacing steps
    /// backwards, the elements are out of order along the axis, and that is all of them.
    std::pair<int, int> Near(float from, float to) const;

private:
    Rules rules_;
    std::vector<stRect> rects_;
    glm::dvec2 next_{0};  // rightwards and downwards
    Vec2 contentSize_{0};
    int longest_ = 0;      // along the scroll axis
    bool ordered_ = true;  // no element starts before the one laid out before it
};

}  // namespace pw
