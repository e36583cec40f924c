/*
 * Places, names, shows and hides one list element, and hands clicks on it to its list. Initialize
 * settles how the element is anchored and hidden; each Enable then binds it to a list and an
 * index, so one node can serve many indices in turn. A click climbs from the clicked node to the
 * item above it, and from there to the list's selection.
 */
#include "ui/lists/list_item.h"

#include <fmt/format.h>

#include "core/utility/scene_objects.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas_group.h"
#include "ui/input/event_script.h"
#include "ui/lists/scroll_list.h"

namespace pw {

PW_COMPONENT(SelectOnClick);

void ListItem::Initialize(Ref<CUIForm> formScript) {
    if (m_isInitialized) return;
    CUIComponent::Initialize(formScript);
    Node& node = GetNode();
    if (m_autoAddUIEventScript) node.GetOrAdd<CUIEventScript>()->Initialize(formScript);
    if (!m_useSetActiveForDisplay) m_canvasGroup = node.GetOrAdd<CanvasGroup>();
    // Read before the pinning, which changes the anchors and writes this size back.
    m_defaultSize = GetDefaultSize();
    PinToTopLeft(node, m_defaultSize);
    // The pinning has left the pivot at the top left; SetRect relies on the pivot matching
    // m_pivotType.
    if (m_pivotType == enPivotType::Centre) node.Rect().SetPivot(Vec2(0.5f));
    node.SetLocalEuler(Vec3(0));
    node.SetLocalScale(1);
}

void ListItem::UnInitialize() {
    onSelected.Clear();
    m_canvasGroup = nullptr;
    CUIComponent::UnInitialize();
}

void ListItem::Enable(ScrollList& list, int index, std::string_view name, const stRect& rect, bool selected) {
    list_ = list;
    m_index = index;
    GetNode().SetName(fmt::format("{}_{}", name, index));
    SetShown(true);
    // Repeated at every Enable, because a reused element has a new index that its parts must
    // learn.
    SetComponentBelongedList(GetNode());
    SetRect(rect);
    ChangeDisplay(selected);
}

void ListItem::SetRect(const stRect& rect) {
    m_rect = rect;
    RectTransform& own = GetNode().Rect();
    own.SetSizeDelta(Vec2(rect.m_width, rect.m_height));
    // The position is that of the pivot: a 100x40 element at left 10, top -20 goes to (60, -40)
    // when centred, else to (10, -20).
    own.SetAnchoredPosition(m_pivotType == enPivotType::Centre ? rect.m_center
                                                               : Vec2(rect.m_left, rect.m_top));
}

void ListItem::SetComponentBelongedList(Node& root) {
    for (const Ref<CUIComponent>& part : root.GetAllInTree<CUIComponent>())
        part->SetBelongedList(ListOfItsParts(list_), m_index);
}

void ListItem::OnSelected(const PointerEvent&) {
    if (list_) list_->SelectElement(m_index, true);
}

void ListItem::SetShown(bool shown) {
    // A copy of a hidden template is inactive, whichever way it is hidden later.
    Utility::SetActiveEx(GetNode(), shown || m_canvasGroup);
    if (!m_canvasGroup) return;
    // With a canvas group the node stays active while hidden; it is transparent and takes no hits
    // instead.
    m_canvasGroup->SetAlpha(shown ? 1 : 0);
    m_canvasGroup->SetTakesHits(shown);
}

void ListItem::Describe(Fields& fields) {
    fields("pivotType", m_pivotType);
    fields("useSetActiveForDisplay", m_useSetActiveForDisplay);
    fields("autoAddUIEventScript", m_autoAddUIEventScript);
}

void SelectOnClick::OnPointerClick(const PointerEvent& event) {
    // A click that arrives while the pointer is dragging selects nothing.
    if (const Ref<ListItem> item = GetNode().GetInParents<ListItem>(); item && !event.dragging)
        item->OnSelected(event);
}

}  // namespace pw
