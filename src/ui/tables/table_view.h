#pragma once

#include <optional>
#include <vector>

#include "engine/ui/scrolling/scroll_view.h"
#include "ui/tables/layout_group_base.h"

namespace pw {

PW_ENUM(TableCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);

/// Horizontal fills rows first, and so grows and scrolls downwards.
PW_ENUM(TableAxis, Horizontal, Vertical);
PW_ENUM(TableConstraint, Flexible, FixedColumnCount, FixedRowCount);

/// A table's cell and the item that it shows.
struct CTableCell {
    int index = 0;
    Ref<Node> trans;

    void Active() {}

    /// Parks it far out of sight.
    void Deactive();
};

/// A grid on a scroll view's content that has cells only for the items in sight, and reuses them.
class CUITableView final : public CLayoutGroup {
public:
    using Corner = TableCorner;
    using Axis = TableAxis;
    using Constraint = TableConstraint;

    /// Is given the cell, the index and the cells per main axis. Given no cell, it makes one under the
    /// table's node.
    using OnInitItem = Signal<std::optional<CTableCell>&, int, int>;
    OnInitItem onInitItem;

    int itemCount() const { return m_itemCount; }
    const std::vector<CTableCell>& GetItems() const { return m_useItemTrans; }

    // The content is sized at once; the cells follow late in the frame.
    void SetItemCount(int count);
    void UpdateItems();  // fills the shown cells again
    void UpdateLayout();
    void TriggerComplete(const Action&) {}

    Ref<ScrollView> GetScrollView() const { return m_ScrollView; }
    Corner startCorner() const { return m_StartCorner; }
    Axis startAxis() const { return m_StartAxis; }
    Vec2 cellSize() const { return m_CellSize; }
    Vec2 spacing() const { return m_Spacing; }
    Constraint constraint() const { return m_Constraint; }
    int constraintCount() const { return m_ConstraintCount; }

    /// How far beyond the view, either way, cells are kept.
    int CachaeSize() const { return m_CachaeSize; }

    void SetScrollView(Ref<ScrollView> view);
    void SetStartCorner(Corner corner) { Change(m_StartCorner, corner); }
    void SetStartAxis(Axis axis) { Change(m_StartAxis, axis); }
    void SetCellSize(Vec2 size) { Change(m_CellSize, size); }
    void SetSpacing(Vec2 spacing) { Change(m_Spacing, spacing); }
    void SetConstraint(Constraint constraint) { Change(m_Constraint, constraint); }
    void SetConstraintCount(int count) { Change(m_ConstraintCount, std::max(count, 1)); }
    void SetCachaeSize(int size) { Change(m_CachaeSize, std::max(size, 0)); }

    void Describe(Fields& fields) override;

private:
    /// The items from `start` to before `end`.
    struct Window {
        int start = 0, end = 0;

        bool Contains(int index) const { return index >= start && index < end; }
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void CalculateLayoutInput(int) override {}
    void SetLayout(int) override {}

    template <class T>
    void Change(T& field, const T& value) {
        SetProperty(field, value);
        UpdateLayout();
    }

    void OnScrollChanged() { UpdateLayout(); }
    void DoCalculateLayout();
    void DoLayout();

    int MainAxis() const { return m_StartAxis == Axis::Horizontal ? 0 : 1; }
    int ScrollAxis() const { return 1 - MainAxis(); }
    Vec2 ViewSize() const { return m_ScrollView->GetNode().Rect().Size(); }
    Vec2 Pitch() const { return glm::max(m_CellSize + m_Spacing, 1.f); }
    int CellsThatFit() const;
    Window WindowInSight() const;
    void KeepOnly(Window window, bool refill);
    void Show(int index);
    void Fill(std::optional<CTableCell>& cell, int index);
    Vec2 InsetOf(int index) const;
    void Place(const CTableCell& cell);

    Ref<ScrollView> m_ScrollView;
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vec2 m_CellSize{100};  // 0 or less takes the view's
    Vec2 m_Spacing{0};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
    int m_CachaeSize = 100;

    int m_itemCount = 0;
    int cellsPerMainAxis = 1;
    IVec2 cellsInUse_{0};  // columns and rows
    Vec2 m_contentSize{0};
    Vec2 m_cellStartOffset{0};

    Window window_;
    std::vector<CTableCell> m_useItemTrans;
    std::vector<CTableCell> m_unUseItemTrans;  // a stack
    bool m_needUpdateItem = true;
    bool m_isDirty = false;
};

}  // namespace pw
