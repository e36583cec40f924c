/*
 * Lays items out as a grid on a scroll view's content while keeping cells just for the lines near
 * the view. A scroll or a changed setting sizes the content at once through DoCalculateLayout and
 * marks the table dirty; OnLateFrame then runs DoLayout, which finds the window of items in sight,
 * parks the cells outside it and fills cells for the new items. Cells move between m_useItemTrans
 * and the stack m_unUseItemTrans. Without a scroll view nothing is laid out, since the sizes start
 * from its size.
 */
#include "ui/tables/table_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/faults.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

constexpr Vec2 kParkingPlace{10000};
constexpr float kFitTolerance = 0.001f;

int DivideUp(int count, int by) { return count / by + (count % by != 0); }

/// Whether items count from the right (axis 0) or from the bottom (axis 1).
bool IsMirrored(TableCorner corner, int axis) { return static_cast<int>(corner) >> axis & 1; }

}  // namespace

PW_COMPONENT(CUITableView);

void CTableCell::Deactive() {
    if (trans) trans->Rect().SetAnchoredPosition(kParkingPlace);
}

void CUITableView::SetItemCount(int count) {
    m_itemCount = std::max(count, 0);
    UpdateItems();
}

void CUITableView::UpdateItems() {
    m_needUpdateItem = true;
    UpdateLayout();
}

void CUITableView::UpdateLayout() {
    m_isDirty = true;
    DoCalculateLayout();
}

void CUITableView::SetScrollView(Ref<ScrollView> view) {
    const Callback<void(Vec2)> listener{this, &CUITableView::OnScrollChanged};
    if (m_ScrollView) m_ScrollView->valueChanged.Remove(listener);
    if (view) view->valueChanged.Add(listener);
    Change(m_ScrollView, view);
}

void CUITableView::OnCreate() {
    SetScrollView(m_ScrollView ? m_ScrollView : GetNode().GetInParents<ScrollView>());
    if (!m_ScrollView) Faults::Report("template", GetNode().Path() + ": a table needs a scroll view");
}

// After the scroll view's own late step, so that a jump shows no empty frame.
void CUITableView::OnLateFrame() {
    if (m_isDirty && m_ScrollView) DoLayout();
}

void CUITableView::DoCalculateLayout() {
    if (!m_ScrollView) return;
    const int main = MainAxis(), growing = ScrollAxis();
    // A side of 0 or less is overwritten with the view's, so once that is positive the cell no
    // longer follows the view.
    m_CellSize = glm::mix(m_CellSize, ViewSize(), glm::lessThanEqual(m_CellSize, Vec2(0)));
    cellsPerMainAxis = std::max(CellsThatFit(), 1);
    cellsInUse_[main] = std::min(cellsPerMainAxis, m_itemCount);
    cellsInUse_[growing] = DivideUp(m_itemCount, cellsPerMainAxis);

    // No spacing follows the last cell: three lines of 100 with spacing 10 need 3 * 110 - 10 =
    // 320.
    const Vec2 required = Pitch() * Vec2(cellsInUse_) - m_Spacing;
    m_contentSize = ViewSize();
    m_contentSize[growing] = std::max(m_contentSize[growing], required[growing] + PaddingAlong(growing));
    rectTransform().SetSize(m_contentSize);
    for (const int axis : {0, 1}) {
        SetLayoutInputForAxis(m_contentSize[axis], m_contentSize[axis], 1, axis);
        m_cellStartOffset[axis] = GetStartOffset(axis, required[axis]);
    }
}

int CUITableView::CellsThatFit() const {
    const int main = MainAxis();
    // A line of n cells has n - 1 spacings, so one more is added before dividing by the pitch: a
    // width of 320 without padding fits 330 / 110 = 3 cells of 100 with spacing 10. The tolerance
    // keeps rounding from dropping a cell that just fits.
    if (m_Constraint == Constraint::Flexible)
        return int((ViewSize()[main] - PaddingAlong(main) + m_Spacing[main] + kFitTolerance) / Pitch()[main]);
    const int fixed = std::max(m_ConstraintCount, 1);
    const int fixedAxis = m_Constraint == Constraint::FixedColumnCount ? 0 : 1;
    // If the fixed count is that of the lines, a line is made long enough for it: ten items in 3
    // rows, filled row by row, take 4 a row.
    return fixedAxis == main ? fixed : DivideUp(m_itemCount, fixed);
}

void CUITableView::DoLayout() {
    DoCalculateLayout();
    // The table stays dirty here, so the next late frame tries again.
    if (m_contentSize[MainAxis()] <= 0) return;

    // Cleared first: the callback may ask for another pass.
    m_isDirty = false;
    const Window before = std::exchange(window_, WindowInSight());
    // This must come before Show, which reuses the cells parked here.
    KeepOnly(window_, std::exchange(m_needUpdateItem, false));
    for (int index = window_.start; index < window_.end; ++index)
        if (!before.Contains(index)) Show(index);
}

CUITableView::Window CUITableView::WindowInSight() const {
    const int axis = ScrollAxis(), lines = cellsInUse_[axis];
    if (m_itemCount == 0 || m_CellSize[axis] <= 0) return {};

    const double view = ViewSize()[axis], pitch = Pitch()[axis], offset = m_cellStartOffset[axis];
    const double cache = std::max(m_CachaeSize, 0), position = m_ScrollView->NormalizedPosition()[axis];
    const double scrolled = (m_contentSize[axis] - view) * (axis == 0 ? position : 1 - position);

    // Whatever the cache and its rounding say, a line that is partly in sight is shown.
    double first = std::floor((scrolled - offset) / pitch),
           last = std::ceil((scrolled + view - offset) / pitch);
    if (axis == 0) {
        first = std::floor((scrolled - cache - offset) / pitch);
        last = std::max(last, std::ceil((offset + view + scrolled + cache) / pitch));
    } else {
        first = std::min(first, std::nearbyint((scrolled - cache - offset) / pitch));
        last = std::max(last, std::nearbyint((view + scrolled + cache - offset) / pitch));
    }
    if (IsMirrored(m_StartCorner, axis)) first = lines - std::exchange(last, lines - first);

    const double perLine = cellsInUse_[MainAxis()];
    // Clamping before the casts keeps them in int's range. As start + 1 cannot pass the count, at
    // least one item stays in the window.
    const double start = std::clamp(first * perLine, 0.0, m_itemCount - 1.0);
    return {int(start), int(std::clamp(last * perLine, start + 1, double(m_itemCount)))};
}

void CUITableView::KeepOnly(Window window, bool refill) {
    for (auto cell = m_useItemTrans.end(); cell != m_useItemTrans.begin();) {
        if (!window.Contains((--cell)->index)) {
            m_unUseItemTrans.emplace_back(*cell).Deactive();
            cell = m_useItemTrans.erase(cell);
            continue;
        }
        // The callback gets a copy, so a new index or node that it puts there does not reach the
        // list.
        if (std::optional copy = *cell; refill) Fill(copy, cell->index);
        Place(*cell);  // the grid may have changed under it
    }
}

void CUITableView::Show(int index) {
    if (onInitItem.Empty()) return;
    std::erase_if(m_unUseItemTrans, [](const CTableCell& parked) { return !parked.trans; });
    std::optional<CTableCell> cell;
    if (!m_unUseItemTrans.empty()) {
        cell = m_unUseItemTrans.back();
        m_unUseItemTrans.pop_back();
    }
    // An empty cell asks the callback to make one; if it stays empty, the item goes without. The
    // index is set afterwards, over whatever the callback wrote.
    Fill(cell, index);
    if (!cell) return;
    cell->index = index;
    Place(m_useItemTrans.emplace_back(*cell));
}

void CUITableView::Fill(std::optional<CTableCell>& cell, int index) {
    Guarded("table cell", [&] { onInitItem(cell, index, cellsPerMainAxis); });
}

// With four a row, item 6 is in column 2 of row 1; cells of 100 with spacing 10 put it (220, 110)
// past the start offset. Counted from the right, column 2 of four becomes column 1.
Vec2 CUITableView::InsetOf(int index) const {
    IVec2 place;
    place[MainAxis()] = index % cellsPerMainAxis;
    place[ScrollAxis()] = index / cellsPerMainAxis;
    for (const int axis : {0, 1})
        if (IsMirrored(m_StartCorner, axis)) place[axis] = cellsInUse_[axis] - 1 - place[axis];
    return m_cellStartOffset + Pitch() * Vec2(place);
}

void CUITableView::Place(const CTableCell& cell) {
    const Vec2 inset = InsetOf(cell.index);
    for (const int axis : {0, 1}) SetChildAlongAxis(cell.trans, axis, inset[axis], m_CellSize[axis]);
}

void CUITableView::Describe(Fields& fields) {
    CLayoutGroup::Describe(fields);
    fields("scrollView", m_ScrollView);
    fields("startCorner", m_StartCorner);
    fields("startAxis", m_StartAxis);
    fields("cellSize", m_CellSize);
    fields("spacing", m_Spacing);
    fields("constraint", m_Constraint);
    fields("constraintCount", m_ConstraintCount);
    fields("cacheSize", m_CachaeSize);
}

}  // namespace pw
