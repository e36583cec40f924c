#pragma once

#include "engine/ui/scrolling/scroll_view.h"

namespace pw {

/// A sideways scroll view that comes to rest on whole pages: the children of its content.
class ScrollViewPage final : public ScrollView {
public:
    ScrollViewPage();

    Signal<int> onPageIndexChange;
    bool hasTemplateChild = false;  // one child is no page

    int Index() const { return m_index; }

    /// Only notes the page; MoveToIndex also goes there.
    void SetIndex(int index);
    int GetCount() const;

    /// From one page to the next, as a normalized position.
    float CalcPerNormalPositionLength() const;

    /// Whether it is free to settle on its page: false during a drag.
    bool canAbsorb() const { return canAbsorb_; }

    // The next and the previous page wrap round.
    void MoveToNext() { MoveToIndex(m_index + 1 < GetCount() ? m_index + 1 : 0); }
    void MoveToL() { MoveToIndex((m_index > 0 ? m_index : GetCount()) - 1); }
    void MoveToIndex(int vIndex);

    /// To the page nearest to where it is.
    void moveGridChildToMiddle();

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnDisable() override;
    void OnLateFrame() override;

    int m_index = 0;
    bool canAbsorb_ = true;
    float closestHorizontalNormalPosition = 0;  // where it settles
    Vec2 m_scrollDelta{0};                      // of the last drag step
    double lastScrollTime = 0;
};

}  // namespace pw
