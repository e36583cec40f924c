/*
 * Lets a drag scroll the content freely, then picks one page at the release and eases the view
 * onto it over the next frames. OnDrag records the last step, OnEndDrag turns it into a page, and
 * MoveToIndex sets the normalized position to which OnLateFrame takes the view. While a drag is
 * on, canAbsorb_ is false and the easing waits.
 */
#include "ui/paging/paged_view.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "ui/paging/swipe.h"

namespace pw {
namespace {

constexpr float kLeastSwipe = 0.1f;      // pixels
constexpr float kSwipeMemory = 0.25f;    // seconds for which the last step still counts at the release
constexpr float kSettlingShare = 0.35f;  // of the way that is left, each frame
constexpr float kSettledWithin = 0.1f;   // canvas units

}  // namespace

PW_COMPONENT(ScrollViewPage);

ScrollViewPage::ScrollViewPage() {
    horizontal = true;
    vertical = false;
}

// The index is stored before the signal goes out, so a listener already reads the new page.
void ScrollViewPage::SetIndex(int index) {
    index = std::max(std::min(index, GetCount() - 1), 0);
    if (std::exchange(m_index, index) != index) onPageIndexChange(index);
}

int ScrollViewPage::GetCount() const {
    return Content() ? std::max(Content()->ChildCount() - hasTemplateChild, 0) : 0;
}

// Five pages give steps of 0.25. One page gives 1 and none gives 0, which avoids a division by
// zero.
float ScrollViewPage::CalcPerNormalPositionLength() const {
    const int count = GetCount();
    return count <= 1 ? count : 1.f / (count - 1);
}

void ScrollViewPage::MoveToIndex(int vIndex) {
    SetIndex(vIndex);
    closestHorizontalNormalPosition = std::min(CalcPerNormalPositionLength() * m_index, 1.f);
}

void ScrollViewPage::moveGridChildToMiddle() {
    const int count = GetCount();
    if (count == 0) return;
    const float position = NormalizedPosition().x, step = CalcPerNormalPositionLength();
    int nearest = count - 1;
    // A tie goes to the lower page, except that the last page wins its own.
    for (int page = 0; page < count; ++page)
        if (std::abs(step * page - position) < std::abs(step * nearest - position)) nearest = page;
    MoveToIndex(nearest);
}

void ScrollViewPage::OnDrag(const PointerEvent& event) {
    if (!IsRunning()) return;
    ScrollView::OnDrag(event);
    canAbsorb_ = false;
    m_scrollDelta = event.delta;
    lastScrollTime = Time::RealNow();
}

void ScrollViewPage::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // Already true means that no drag step is waiting to be settled, so the page stays.
    if (std::exchange(canAbsorb_, true)) return;
    StopMovement();
    const bool justStopped =
        glm::length(event.delta) < kLeastSwipe && Time::RealNow() - lastScrollTime < kSwipeMemory;
    const Vec2 swipe = justStopped ? m_scrollDelta : event.delta;
    // Dragging leaves m_index alone, so a swipe turns one page from there, however long it was.
    if (glm::length(swipe) > kLeastSwipe && IsSideways(swipe))
        MoveToIndex(m_index + (swipe.x > 0 ? -1 : 1));
    else
        moveGridChildToMiddle();
}

void ScrollViewPage::OnDisable() {
    ScrollView::OnDisable();
    canAbsorb_ = true;  // the drag's end will not reach it
}

void ScrollViewPage::OnLateFrame() {
    ScrollView::OnLateFrame();
    const float position = NormalizedPosition().x, target = closestHorizontalNormalPosition;
    if (GetCount() == 0 || !canAbsorb_ || position == target) return;
    // Easing alone would only creep closer, so the last bit is a jump to the exact target, which
    // ends the work.
    const bool arrived = std::abs(target - position) * Content()->Rect().Size().x < kSettledWithin;
    SetNormalizedPosition(0, arrived ? target : glm::mix(position, target, kSettlingShare));
}

void ScrollViewPage::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("hasTemplateChild", hasTemplateChild);
}

}  // namespace pw
