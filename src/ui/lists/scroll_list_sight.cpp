// What a list has in sight, and how it is scrolled by code.
#include <algorithm>

#include "engine/tween/tweens.h"
#include "ui/lists/scroll_list.h"

namespace pw {

// Moves the items that left the sight into m_unUsedElementList, then lets ShowMissing fill the
// gaps. True only if an element was created, not for every movement.
bool ScrollList::UpdateElementsScroll() {
    if (!m_useOptimized || !m_isInitialized || IsFormClosed()) return false;
    if (std::exchange(m_contentLastAnchoredPosition, Position()) == Position()) return false;
    std::erase_if(m_usedElementList, [this](const Ref<ListItem>& item) {
        if (!item) return true;
        if (IsRectInScrollArea(item->m_rect) || item->m_index == m_currentDraggedElementIndex) return false;
        item->Disable();
        m_unUsedElementList.push_back(item);
        return true;
    });
    return ShowMissing();
}

bool ScrollList::ShowMissing() {
    const int axis = ScrollAxisOf(m_listType), layout = layouts_;
    // Position().x falls and Position().y grows as the list scrolls on, so both are turned into a
    // distance from the content's start: x = -300 in an area 500 wide looks at 300 to 800.
    const float start = axis == 0 ? -Position().x : Position().y;
    const auto [first, end] = m_elementsRect.Near(start, start + m_scrollAreaSize[axis]);
    bool any = false;
    // Should CreateElement change layouts_, the loop stops, as `first` and `end` were found for
    // the old layout.
    for (int index = first; index < end && layout == layouts_; ++index) {
        const stRect& rect = m_elementsRect[index];
        if (rect.m_width == 0 || rect.m_height == 0 || !IsRectInScrollArea(rect) || ItemAt(index)) continue;
        CreateElement(index);
        any = true;
    }
    return any;
}

// Edges that touch count.
bool ScrollList::IsRectInScrollArea(const stRect& rect) const {
    const glm::dvec2 position = Position();
    // Rectangles reach down into negative y. At position y 250 in an area 600 high, a top edge at
    // -850 gives -600 and still counts.
    return position.x + rect.m_right >= 0 && position.x + rect.m_left <= m_scrollAreaSize.x &&
           position.y + rect.m_bottom <= 0 && position.y + rect.m_top >= -m_scrollAreaSize.y;
}

std::optional<stRect> ScrollList::RectOf(int index) const {
    // In optimized mode an element out of sight can be without an item, so its rectangle comes
    // from m_elementsRect.
    if (m_useOptimized && m_isInitialized && index >= 0 && index < m_elementAmount)
        return m_elementsRect[index];
    const Ref<ListItem> item = ItemAt(index);
    return item ? std::optional(item->m_rect) : std::nullopt;
}

bool ScrollList::IsElementInScrollArea(int index) const {
    const std::optional<stRect> rect = RectOf(index);
    return rect && IsRectInScrollArea(*rect);
}

int ScrollList::GetMaxIndexInScrollArea() const {
    int greatest = -1;
    for (const Ref<ListItem>& item : m_usedElementList)
        if (item && IsRectInScrollArea(item->m_rect)) greatest = std::max(greatest, item->m_index);
    return greatest;
}

void ScrollList::MoveTo(Vec2 position) {
    if (!scrolled_ || position == Position()) return;
    if (m_scrollRect) m_scrollRect->StopMovement();
    scrolled_->Rect().SetAnchoredPosition(position);
}

void ScrollList::ResetContentPosition() {
    Tweens::KillOn(this);
    if (m_content) MoveTo(Vec2(0));
}

void ScrollList::MoveContent(Vec2 offset) {
    if (!m_content) return;
    const Vec2 travel = glm::max(m_contentSize - m_scrollAreaSize, 0.f);
    // Content 1000 high in an area 600 high can travel 400: from y 350, an offset of 100 stops at
    // 400.
    const Vec2 moved = glm::clamp(Position() + offset, Vec2(-travel.x, 0), Vec2(0, travel.y));
    // An axis without an offset keeps its position, even one outside those limits.
    MoveTo(glm::mix(Position(), moved, glm::notEqual(offset, Vec2(0))));
}

void ScrollList::MoveElementInScrollArea(int index, bool moveImmediately) {
    const std::optional<stRect> rect = RectOf(index);
    if (!rect) return;

    // An element larger than the area shows its left and top edges, if those were out of sight.
    const Vec2 from = Position();
    const Vec2 atStart(-rect->m_left, -rect->m_top);
    const Vec2 atEnd(m_scrollAreaSize.x - rect->m_right, -m_scrollAreaSize.y - rect->m_bottom);
    // An element wholly in sight moves nothing. For one from 600 to 700 in an area 500 wide,
    // atStart.x is -600 and atEnd.x is -200: from 0 the list goes to -200, from -650 to -600.
    const Vec2 to(from.x < atStart.x ? atStart.x : std::min(from.x, atEnd.x),
                  from.y > atStart.y ? atStart.y : std::max(from.y, atEnd.y));
    // An earlier move still under way would go on calling MoveTo against this one.
    Tweens::KillOn(this);
    if (moveImmediately)
        MoveTo(to);
    else
        Tweens::Value(this, from, to, m_fSpeed, {this, &ScrollList::MoveTo});
}

}  // namespace pw
