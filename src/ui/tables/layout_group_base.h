#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/layout/layout_group.h"

namespace pw {

/// Base of a layout group that works out its totals ahead and keeps them. An axis is 0 for x, 1 for y.
class CLayoutGroup : public LayoutGroup {
public:
    /// Left, top, right, bottom.
    Vec4 padding() const { return Padding(); }
    Alignment childAlignment() const { return GetAlignment(); }
    // Unlike the engine's group, these ask through SetDirty, and so not while the group is switched off.
    void SetPadding(Vec4 value) { SetProperty(padding_, value); }
    void SetChildAlignment(Alignment value) { SetProperty(alignment_, value); }

    /// Among the layout sources on its node, a group ranks as an ordinary one.
    int layoutPriority() const { return 0; }
    int LayoutPriority() const final { return layoutPriority(); }

    RectTransform& rectTransform() const { return GetNode().Rect(); }
    const std::vector<Ref<Node>>& rectChildren() const { return m_RectChildren; }
    bool isRootLayoutGroup() const;

    float GetTotalMinSize(int axis) const { return m_TotalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_TotalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_TotalFlexibleSize[axis]; }
    float minWidth() const { return GetTotalMinSize(0); }
    float minHeight() const { return GetTotalMinSize(1); }
    float preferredWidth() const { return GetTotalPreferredSize(0); }
    float preferredHeight() const { return GetTotalPreferredSize(1); }
    float flexibleWidth() const { return GetTotalFlexibleSize(0); }
    float flexibleHeight() const { return GetTotalFlexibleSize(1); }

    LayoutSizes Measure(int axis) final;
    void Arrange(int axis) final;

protected:
    CLayoutGroup() : LayoutGroup(Alignment::TopLeft) {}

    /// Works out the totals of an axis. The base collects the children, along with the widths.
    virtual void CalculateLayoutInput(int axis);
    virtual void SetLayout(int axis) = 0;

    /// Asks for a rebuild of the layout.
    virtual void SetDirty();

    template <class T>
    void SetProperty(T& field, const T& value) {
        if (std::exchange(field, value) != value) SetDirty();
    }

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);

    /// How far from the left or top edge children that need that much room start.
    float GetStartOffset(int axis, float requiredSpace) const { return StartOf(axis, requiredSpace); }
    void SetChildAlongAxis(Ref<Node> child, int axis, float position, float size);

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnAnimated() override { SetDirty(); }
    void OnChildrenChanged() override { SetDirty(); }
    void OnRectResized() override;

private:
    Vec2 m_TotalMinSize{0}, m_TotalPreferredSize{0}, m_TotalFlexibleSize{0};
    std::vector<Ref<Node>> m_RectChildren;
};

}  // namespace pw
