/*
 * Builds the column, row or grid whose content is taken from a scroll view. Count and sizes are
 * stored by SetCount, and the shared base asks SizeOf for each element while it lays them out.
 * Here the content is also the node that scrolls, so its position is the scroll position.
 */
#include "ui/lists/list.h"

#include "core/utility/scene_objects.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(CUIList);
PW_COMPONENT(CUIListElement);

void CUIList::SetCount(int count, Sizes sizes) {
    count = std::max(count, 0);
    // The count is clamped first, so -1 with an empty vector of sizes passes as 0.
    if (sizes && std::ssize(*sizes) != count) return;
    m_elementAmount = count;
    m_elementsSize = std::move(sizes);
    // Until then the values are only stored; Initialize ends by passing them to SetCount again.
    if (!m_isInitialized) return;
    Rebuild();
    Utility::SetActiveEx(m_ZeroTipsObj, m_elementAmount == 0);
}

void CUIList::RefreshContentSize() {
    if (m_scrollRect) m_scrollAreaSize = m_scrollRect->GetNode().Rect().Size();
}

void CUIList::UnInitialize() {
    if (m_isInitialized) m_ZeroTipsObj = scrolled_ = nullptr;
    ScrollList::UnInitialize();
}

void CUIList::CustomUpdate() {
    ScrollList::CustomUpdate();
    if (m_scrollRect && m_scrollDispathEvent && !m_isDisableScrollRect && !IsFormClosed())
        m_lastContentPosition = Position();
}

void CUIList::FindParts() {
    RefreshContentSize();
    if (m_scrollRect) m_content = m_scrollRect->Content();
    scrolled_ = m_content;
    if (!m_content) return;
    m_content->Rect().SetAnchoredPosition(Vec2(0));
    m_content->SetLocalEuler(Vec3(0));
    m_content->SetLocalScale(1);
}

Vec2 CUIList::SizeOf(int index) const {
    Vec2 size = m_elementDefaultSize;
    // Only the length along the scroll axis is taken: in a column with a default of 100x100, a
    // given 50x80 yields 100x80.
    if (const int axis = ScrollAxisOf(m_listType); m_elementsSize && !IsGrid(m_listType))
        size[axis] = (*m_elementsSize)[index][axis];
    return size;
}

void CUIList::Describe(Fields& fields) {
    ScrollList::Describe(fields);
    fields("zeroTips", m_ZeroTipsObj);
    fields("scrollAreaSize", m_scrollAreaSize);
    fields("trackPosition", m_scrollDispathEvent);
    fields("disableTracking", m_isDisableScrollRect);
}

}  // namespace pw
