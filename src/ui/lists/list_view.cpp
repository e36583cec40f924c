/*
 * Runs a row or column of cells whose visible area is the size of a view mask. FindParts settles
 * the mask, the scrolled node and the type before the first layout, and SetCount hides the shown
 * cells and rebuilds.
 */
#include "ui/lists/list_view.h"

#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(CUIListView);
PW_COMPONENT(CUIListCell);

void CUIListView::SetCount(int count, Sizes sizes) {
    m_elementAmount = sizes ? static_cast<int>(sizes->size()) : std::max(count, 0);
    m_elementsSize = std::move(sizes);
    if (!m_isInitialized) return;
    // Hides the cells that will be reused too, so each of them goes through a hide and a show;
    // Rebuild alone hides only the leftovers.
    for (const Ref<ListItem>& cell : m_usedElementList)
        if (cell) cell->Disable();
    Rebuild();
}

void CUIListView::UnInitialize() {
    if (m_isInitialized) m_viewMask = nullptr;
    ScrollList::UnInitialize();
}

void CUIListView::FindParts() {
    scrolled_ = m_pivot ? m_pivot : m_content;
    if (IsGrid(m_listType)) {
        ReportMissing("to be vertical or horizontal");
        // The scroll axis survives the change: a horizontal grid becomes a row, a vertical one a
        // column.
        m_listType = ScrollAxisOf(m_listType) == 0 ? enUIListType::Horizontal : enUIListType::Vertical;
    }
    if (m_viewMask)
        m_scrollAreaSize = m_viewMask->Rect().Size();
    else
        ReportMissing("a view mask");
}

void CUIListView::Describe(Fields& fields) {
    ScrollList::Describe(fields);
    fields("viewMask", m_viewMask);
    fields("pivot", m_pivot);
}

}  // namespace pw
