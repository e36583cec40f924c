#include "ui/tables/layout_group_base.h"

namespace pw {

bool CLayoutGroup::isRootLayoutGroup() const {
    const Ref<Node> parent = GetNode().Parent();
    return !parent || !parent->Query<LayoutGroup>();
}

LayoutSizes CLayoutGroup::Measure(int axis) {
    CalculateLayoutInput(axis);
    return {GetTotalMinSize(axis), GetTotalPreferredSize(axis), GetTotalFlexibleSize(axis)};
}

void CLayoutGroup::Arrange(int axis) {
    CalculateLayoutInput(axis);
    SetLayout(axis);
}

void CLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) m_RectChildren = Layout::ChildrenOf(GetNode());
}

void CLayoutGroup::SetDirty() {
    if (IsRunning()) Layout::Request(GetNode());
}

void CLayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_TotalMinSize[axis] = min;
    m_TotalPreferredSize[axis] = preferred;
    m_TotalFlexibleSize[axis] = flexible;
}

void CLayoutGroup::SetChildAlongAxis(Ref<Node> child, int axis, float position, float size) {
    if (child) Layout::PlaceChild(*child, axis, position, size);
}

void CLayoutGroup::OnDisable() {
    // The group no longer runs, so SetDirty would ask nothing: the layout that it leaves is rebuilt all
    // the same. The engine's group asks once more; the second request is free.
    Layout::Request(GetNode());
    LayoutGroup::OnDisable();
}

void CLayoutGroup::OnRectResized() {
    if (isRootLayoutGroup()) SetDirty();
}

}  // namespace pw
