/*
 * Shows small forms that hold a list, a list view or a table, drives them through the robot or
 * their own methods, and compares positions, sizes, counts and visible texts with exact numbers.
 * The fixture's helpers build the forms and read places back, and FlingThrough does the same for
 * views with a hundred thousand items, where few cells may exist at a time. The layout arithmetic
 * is also tested alone, without a form. Changes that reach the screen through a scroll are given a
 * frame or more before they are read.
 */
#include <fmt/format.h>

#include <map>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/label.h"
#include "ui/form_test.h"
#include "ui/lists/list.h"
#include "ui/lists/list_layout.h"
#include "ui/lists/list_view.h"
#include "ui/tables/table_view.h"

namespace pw {
namespace {

using testing::ElementsAre;

// PlaceOf and Scrolled give anchored positions with +Y up, so an element further down a list has a
// more negative y, while content scrolled towards the end has a larger one. The table helpers turn
// y round instead.
class Lists : public FormTest {
protected:
    /// A 700 x 400 scroll view with that list on it, and a 200 x 100 template "T".
    template <class List = CUIList>
    Ref<List> Make(std::string_view list, std::string_view element = "<CUIListElement/>") {
        // T is inactive, so the template itself is never drawn or hit. Empty is a bare node
        // without a list element: one test shows it as the tips for an empty list, another uses it
        // as a template that yields no element.
        return Show(fmt::format(R"(<Node use="UI/Kit/ScrollView" anchor="center" size="700 400">{}
                                     <Node name="T" size="200 100" active="false"><Image/>{}</Node>
                                     <Node name="Empty"/></Node>)",
                                list, element))
            .template GetInTree<List>();
    }

    // The table sits on the scroll view's content, which is pinned by its top left corner so that
    // cell places count from there. The view is 400 x 300, the numbers that the expected windows
    // and content sizes rest on.
    Ref<CUITableView> MakeTable(std::string_view settings, int count) {
        return Show(fmt::format(R"(<Node use="UI/Kit/ScrollView" anchor="center" size="400 300">
                                     <Edit path="Viewport/Content" anchor="top-left" pivot="top-left"/>
                                     <CUITableView on="Viewport/Content" {}/>
                                     <TableViewDemo table="Viewport/Content" item="T" count="{}"/>
                                     <Node name="T"><Node name="Text"><Label/></Node></Node></Node>)",
                                settings, count))
            .GetInTree<CUITableView>();
    }

    static Vec2 PlaceOf(Ref<Component> element) { return element->GetNode().Rect().AnchoredPosition(); }
    static Vec2 Scrolled(Ref<Component> list) {
        return list->Child("Viewport/Content")->Rect().AnchoredPosition();
    }

    /// The top left corners of a table's cells by item, with +Y down.
    static std::map<int, Vec2> CellsOf(const CUITableView& table) {
        std::map<int, Vec2> cells;
        // In four columns of 100, item 15 has its left edge at 300 and its upper edge at -300,
        // which gives (300, 300).
        for (const CTableCell& cell : table.GetItems())
            cells[cell.index] = {cell.trans->Rect().OffsetMin().x, -cell.trans->Rect().OffsetMax().y};
        return cells;
    }
    // A half-open range: first item, then one past the last. The map is sorted by item, so its two
    // ends suffice, but a hole in between would go unnoticed. No cells give (0, 0).
    static IVec2 WindowOf(const CUITableView& table) {
        const auto cells = CellsOf(table);
        return cells.empty() ? IVec2(0) : IVec2(cells.begin()->first, cells.rbegin()->first + 1);
    }

    /// The text of the cell that the pointer finds at a point of the window.
    static std::string TextAt(Vec2 point) {
        // Window points count down from the top and the event system counts up from the bottom,
        // hence the flip by the window height of 1334. A hit on the view itself is dropped,
        // because a search of its tree would find the label of some unrelated cell.
        const Ref<Node> hit = EventSystem::HitTop({point.x, 1334 - point.y}).node;
        const Ref<Label> label =
            hit && hit->Name() != "List" && hit->Name() != "Table" ? hit->GetInTree<Label>() : nullptr;
        return label ? label->Text() : "";
    }

    /// Flings the view up and down from several places. In every frame each probe must find the number that
    /// `expected` gives for its depth in the content, and the content may have only so many children.
    template <class Expected>
    void FlingThrough(Node& view, float x, int mostCells, Expected expected) {
        const Ref<ScrollView> scroll = view.Get<ScrollView>();
        const Rect box = robot.WindowRect(view);
        const Vec2 top(x, box.y + 30), bottom(x, box.Max().y - 30);
        // The start, the middle and almost the end. The last stops short of 0 so that content is
        // left for the fling to move through.
        for (const float place : {1.f, 0.5f, 0.0005f}) {
            scroll->SetNormalizedPosition(1, place);
            robot.RunFrames(1);
            const float before = scroll->Content()->Rect().AnchoredPosition().y;
            robot.Drag(bottom, top, 0.1);
            // The probes run before the frame advances, so the first set looks at the view just as
            // the drag lets go. A failed assertion leaves only this helper, not the test that
            // called it.
            for (int frame = 0; frame < 20; ++frame, robot.RunFrames(1))
                for (const float down : {4.f, box.height / 2, box.height - 4}) {
                    // Depth is the distance scrolled plus the distance of the probe below the
                    // view's top edge.
                    const double depth = double(scroll->Content()->Rect().AnchoredPosition().y) + down;
                    if (const std::optional<int> number = expected(depth))
                        ASSERT_EQ(TextAt({x, box.y + down}), std::to_string(*number)) << depth;
                }
            // Without this a view that never moved would pass all the probes above.
            EXPECT_GT(scroll->Content()->Rect().AnchoredPosition().y, before + 600);
            EXPECT_LE(scroll->Content()->ChildCount(), mostCells);
        }
    }

    /// The line at that depth; none in or near a gap.
    static std::optional<int> LineAt(double depth, int size, int gap) {
        // With size 90 and gap 10, depth 437 is 37 into its line and gives 4, while depth 492 is
        // 92 in and gives none. The margin of 3 also leaves room for rounding: near ten million a
        // float holds only whole numbers.
        const double within = std::fmod(depth, size + gap);
        return within > 3 && within < size - 3 ? std::optional(int(depth / (size + gap))) : std::nullopt;
    }
};

// Rows are 90 high with 10 between them, so the content is about ten million high, yet no more
// than seven children may exist.
TEST_F(Lists, AHundredThousandRowsNeedOnlyThoseInSight) {
    const Ref<CUIList> list = Show("", "Test/Toolkit").GetInTree<CUIList>();
    list->onInitElement.Add([](CUIList&, int index, Ref<CUIListElement> row) {
        row->Child<Label>("Text")->SetText(std::to_string(index));
    });
    list->SetCount(100'000);
    FlingThrough(list->GetNode(), 300, 7, [](double depth) { return LineAt(depth, 90, 10); });
    EXPECT_EQ(list->GetSelectedIndex(), -1) << "a drag is no click";

    // At the far end the first row must have no element any more, and a tap must still select by
    // the true index and not by the place among the reused rows.
    list->MoveElementInScrollArea(99'999, true);
    robot.RunFrames(1);
    EXPECT_EQ(list->GetMaxIndexInScrollArea(), 99'999);
    EXPECT_FALSE(list->GetElemenet(0));
    robot.Tap(list->GetElemenet(99'998)->GetNode());
    EXPECT_EQ(list->GetSelectedElement()->GetNode().Name(), "Row_99998");
}

TEST_F(Lists, AHundredThousandTableItemsNeedOnlyThoseInSight) {
    const Ref<Node> table = Show("", "Test/Toolkit").Child("Table");
    // Two column steps of 156 lead to the third column, at 437 in all. It holds items 2, 6, 10 and
    // so on, which is row * 4 + 2.
    constexpr float kThirdColumn = 55 + 2 * 156 + 70;
    FlingThrough(*table, kThirdColumn, 4 * 7, [](double depth) {
        const std::optional<int> row = LineAt(depth, 110, 10);
        return row ? std::optional(*row * 4 + 2) : std::nullopt;
    });
}

TEST_F(Lists, ElementsAreLaidOutByTheType) {
    // Elements are 200 x 100 in a 700 x 400 view. In the first case the fourth is 3 * 110 down and
    // the content 5 * 100 + 4 * 10 high; the content is never smaller than the view. The centred
    // grid holds three columns, 620 wide, so it shifts by (700 - 620) / 2 = 40. Centred both ways,
    // four elements at steps of 80 are 340 high, which leaves 30 above and 250 to the left.
    const struct {
        const char* settings;
        Vec2 fourth, content, scrolled;
    } cases[] = {
        {"spacing='0 10' count='5'", {0, -330}, {700, 540}, {0, 0}},
        {"type='horizontal' spacing='8' layoutOffset='20' count='4'", {644, 0}, {844, 400}, {0, 0}},
        {"type='vertical-grid' spacing='10' count='4'", {0, -110}, {700, 400}, {0, 0}},
        {"type='horizontal-grid' count='5'", {0, -300}, {700, 400}, {0, 0}},  // ends on the edge
        {"type='vertical-grid' spacing='10' count='4' centered='true'", {0, -110}, {700, 400}, {40, 0}},
        {"spacing='-20' count='4' centered='true' centeredBothSides='true'",
         {0, -240},
         {700, 400},
         {250, -30}},
        {"spacing='0 -150' count='4'", {0, 150}, {700, 400}, {0, 0}},  // each 50 above the one before
        {"type='horizontal' spacing='-250' count='4'", {-150, 0}, {700, 400}, {0, 0}}};
    for (const auto& [settings, fourth, content, scrolled] : cases) {
        const Ref<CUIList> list = Make(fmt::format("<CUIList template='T' {}/>", settings));
        robot.Wait(0.5);
        EXPECT_EQ(PlaceOf(list->GetElemenet(3)), fourth) << settings;
        EXPECT_EQ(list->GetContentSize(), content) << settings;
        EXPECT_EQ(Scrolled(list), scrolled) << settings;
    }
}

TEST(ListLayout, ASpacingThatStepsBackIsKeptAndEveryElementInAStretchIsFound) {
    ListLayout layout;
    // Height 100 with spacing -150 steps by -50, so each element lies 50 higher than the last.
    // Tops count upwards, hence the positive 50 and 100.
    layout.Restart({.spacing = {0, -150}});
    for (int index = 0; index < 3; ++index) layout.LayoutElement({200, 100});
    EXPECT_EQ(layout[1].m_top, 50);
    EXPECT_EQ(layout[2].m_top, 100);

    // Alternating sizes make the elements go back and forth along the axis.
    const struct {
        enUIListType type;
        Vec2 spacing;
    } cases[] = {{enUIListType::Vertical, {0, 10}},
                 {enUIListType::Vertical, {0, -60}},
                 {enUIListType::Vertical, {0, -250}},
                 {enUIListType::Horizontal, {-150, 0}},
                 {enUIListType::VerticalGrid, {-30, -130}}};
    for (const auto& [type, spacing] : cases) {
        SCOPED_TRACE(testing::Message() << int(type) << " " << spacing.x << " " << spacing.y);
        layout.Restart({.type = type, .spacing = spacing, .area = {700, 400}});
        constexpr int kCount = 40;
        // With spacing -250 the sizes 100 and 300 step by -150 and +50. Each pair drifts back by
        // 100, so forty elements reach about -2000, which is why the stretches below start at
        // negative places.
        for (int index = 0; index < kCount; ++index) layout.LayoutElement(Vec2(index % 2 ? 300 : 100));
        const int axis = ScrollAxisOf(type);
        for (float from = -3000; from <= 3000; from += 125) {
            const float to = from + 400;
            const auto [first, end] = layout.Near(from, to);
            for (int index = 0; index < kCount; ++index) {
                const stRect& rect = layout[index];
                // Tops fall as the list goes down, so they are negated to make both axes grow in
                // the scroll direction.
                const float start = axis == 0 ? rect.m_left : -rect.m_top;
                const float length = axis == 0 ? rect.m_width : rect.m_height;
                // The range may hold elements outside the stretch but must not miss one that meets
                // it, even by an edge. With overlapping or backward steps, the elements that meet
                // a stretch need not follow each other in order.
                if (start <= to && start + length >= from)
                    EXPECT_TRUE(index >= first && index < end) << index << " meets " << from;
            }
        }
    }
}

TEST_F(Lists, BadCountsSizesAndTemplatesGiveAnEmptyListOrAFault) {
    Ref<CUIList> list = Make("<CUIList template='T' count='2' zeroTips='Empty' virtualised='true'/>");
    EXPECT_FALSE(list->Child("Empty")->Active());
    // Four sizes for five elements do not match, so the call changes nothing and the count stays
    // 2.
    list->SetCount(5, std::vector(4, Vec2(50)));
    EXPECT_EQ(list->GetElementAmount(), 2);
    // Negative sizes must leave nothing in the scroll area, which -1 tells, and must not make the
    // list build all its elements.
    list->SetCount(100'000, std::vector(100'000, Vec2(-5)));
    EXPECT_EQ(list->GetMaxIndexInScrollArea(), -1);
    // A negative count acts as zero and brings up the tips.
    list->SetCount(-3);
    EXPECT_TRUE(list->Child("Empty")->Active());
    EXPECT_FALSE(list->IsElementInScrollArea(0));

    // The template has no list element on it, so listeners are still called for both indices, each
    // time with a null element.
    list = Make("<CUIList template='Empty' type='vertical-grid' centered='true'/>");
    std::vector<bool> made;
    list->onInitElement.Add(
        [&](CUIList&, int, Ref<CUIListElement> element) { made.push_back(bool(element)); });
    list->SetCount(2);
    list->MoveElementInScrollArea(1, true);
    EXPECT_THAT(made, ElementsAre(false, false));

    Show("<CUIList count='3'/>");
    ExpectFault("needs a content");
    Make<CUIListView>("<CUIListView content='Viewport/Content' template='T' count='3'/>", "<CUIListCell/>");
    ExpectFault("needs a view mask");
    Show("<Node><CUITableView/></Node>").GetInTree<CUITableView>()->SetItemCount(5);
    ExpectFault("needs a scroll view");
}

TEST_F(Lists, AListenerMayChangeTheCount) {
    const Ref<CUIList> list = Make("<CUIList template='T'/>");
    // The inner SetCount(2) arrives while SetCount(9) is still making elements, and it must win:
    // the last index is 1, and 200 of height needs no scrolling in 400.
    list->onInitElement.Add([](CUIList& told, int index, Ref<CUIListElement>) {
        if (index == 3) told.SetCount(2);
    });
    list->SetCount(9);
    EXPECT_EQ(list->GetMaxIndexInScrollArea(), 1);
    EXPECT_FALSE(list->IsNeedScroll());
}

TEST_F(Lists, CodeScrollsTheLeastAndNeverPastTheEnds) {
    const Ref<CUIList> list =
        Make("<CUIList template='T' count='20' virtualised='true' trackPosition='true'/>",
             "<CUIListElement useSetActiveForDisplay='false'/>");
    const Ref<CUIListElement> dragged = list->GetElemenet(1);
    list->SetCurrentDraggedElementIndex(1);
    // Element 2 is already in full view, so nothing moves. Element 9 ends at 1000, so the least
    // scroll that shows it is 1000 - 400 = 600.
    list->MoveElementInScrollArea(2, true);
    EXPECT_EQ(Scrolled(list).y, 0);
    // Without the flag the move takes time: it is under way after 0.1 seconds and finished after
    // 0.3.
    list->MoveElementInScrollArea(9, false);
    robot.Wait(0.1);
    EXPECT_THAT(Scrolled(list).y, testing::AllOf(testing::Gt(0), testing::Lt(600)));
    robot.Wait(0.2);
    EXPECT_EQ(list->GetContentPosition().y, 600);
    // Element 1 is out of sight at 600, but the one being dragged must keep its own object rather
    // than be recycled.
    EXPECT_EQ(list->GetElemenet(1), dragged);
    list->MoveElementInScrollArea(3, true);
    EXPECT_EQ(Scrolled(list).y, 300);
    // Twenty elements are 2000 high, so scrolling ends at 1600, and the sideways part is dropped
    // in a vertical list.
    list->MoveContent({50, 5000});
    EXPECT_EQ(Scrolled(list), Vec2(0, 1600));
    list->MoveContent({0, -5000});
    EXPECT_EQ(Scrolled(list), Vec2(0));

    // With useSetActiveForDisplay off, an element is hidden by its alpha and its node stays
    // active.
    list->SetCount(0);
    EXPECT_TRUE(dragged->GetNode().Active());
    EXPECT_EQ(dragged->GetNode().Get<CanvasGroup>()->Alpha(), 0);
}

// Remembers the last selection state the view told it, so that a test can read it. It is
// registered as a component because the template names it in its markup.
struct MarkedCell final : CUIListCell {
    void ChangeDisplay(bool selected) override { marked = selected; }
    bool marked = false;
};
PW_COMPONENT(MarkedCell);

TEST_F(Lists, TheListViewTakesItsCountFromTheSizesAndReusesTheLastCellFirst) {
    const Ref<CUIListView> view = Make<CUIListView>(
        "<CUIListView type='horizontal' viewMask='Viewport' content='Viewport/Content' template='T' "
        "spacing='8'/>",
        "<MarkedCell pivotType='centre'/><SelectOnClick/>");
    Vec2 size;
    view->onResizeContent.Add([&](Vec2 told) { size = told; });
    // The three sizes override the count of 5. The content is 3 * 100 + 2 * 8 = 316 wide.
    view->SetCount(5, std::vector(3, Vec2(100, 50)));
    EXPECT_EQ(size, Vec2(316, 50));
    const Ref<MarkedCell> first = view->GetElemenet(0).As<MarkedCell>(),
                          last = view->GetElemenet(2).As<MarkedCell>();
    // The pivot is the centre, so the third cell is at 2 * 108 + 50 = 266, and half its height
    // down.
    EXPECT_EQ(PlaceOf(last), Vec2(266, -25));

    robot.Tap(first->GetNode());
    EXPECT_TRUE(first->marked);
    robot.Tap(last->GetNode());
    // The last selected index is the selection before the present one: 0, although cell 2 is now
    // selected.
    EXPECT_EQ(std::tuple(first->marked, last->marked, view->GetLastSelectedIndex()),
              std::tuple(false, true, 0));

    // The cell given back last serves index 0 now. It was selected as cell 2 and must lose that
    // mark.
    view->SetCount(1);
    EXPECT_EQ(last->GetNode().Name(), "cell_0");
    EXPECT_FALSE(last->marked);
    EXPECT_FALSE(first->GetNode().Active());
}

TEST_F(Lists, ATableKeepsAWindowOfItemsAndPlacesThemByItsRules) {
    // With default settings four columns of 100 fit, twenty items make five rows, and the window
    // is the three visible rows and one more, so 16. In the vertical case two cells fit in a
    // column, so 50 items need 25 columns: 25 * 100 + 24 * 10 + 2 * 10 = 2760. With cell size 0
    // each cell is as large as the view.
    const struct {
        const char* settings;
        int count;
        IVec2 window;
        Vec2 content, lastShown;
    } cases[] = {
        {"", 20, {0, 16}, {400, 500}, {300, 300}},
        {"constraint='fixed-column-count' constraintCount='3'", 10, {0, 10}, {400, 400}, {0, 300}},
        {"startAxis='vertical' padding='10' spacing='10'", 50, {0, 10}, {2760, 300}, {450, 120}},
        {"startCorner='lower-right'", 40, {24, 40}, {400, 1000}, {0, 0}},  // the top shows the last items
        {"cellSize='0'", 5, {0, 1}, {400, 1500}, {0, 0}},
        {"cellSize='400 280' cacheSize='0'", 5, {0, 2}, {400, 1400}, {0, 280}},  // a sliver of the second
        {"align='center'", 1, {0, 1}, {400, 300}, {150, 100}},
        {"constraint='fixed-row-count' constraintCount='0' spacing='-100'", -4, {0, 0}, {400, 300}, {}}};
    for (const auto& [settings, count, window, content, lastShown] : cases) {
        const Ref<CUITableView> table = MakeTable(settings, count);
        EXPECT_EQ(WindowOf(*table), window) << settings;
        EXPECT_EQ(table->rectTransform().Size(), content) << settings;
        // Skipped for an empty window, where the index would be -1 and the map would make up an
        // entry for it.
        if (count > 0) EXPECT_EQ(CellsOf(*table)[window.y - 1], lastShown) << settings;
    }
}

TEST_F(Lists, ATableReusesItsCellsAndKeepsThemInPlaceWhenItChanges) {
    const Ref<CUITableView> table = MakeTable("", 20);
    // Vertical position 0 is the bottom: items 8 to 19 are in sight and the row above them is kept
    // too. Sixteen children show that the cells were moved there and no new ones made.
    table->GetScrollView()->SetNormalizedPosition(1, 0);
    robot.RunFrames(1);
    EXPECT_EQ(WindowOf(*table), IVec2(4, 20));
    EXPECT_EQ(table->GetNode().ChildCount(), 16);

    int filled = 0;
    table->onInitItem.Add([&](std::optional<CTableCell>&, int, int) { ++filled; });
    table->UpdateItems();
    robot.RunFrames(3);
    // One refresh fills each cell once, however many frames follow.
    EXPECT_EQ(filled, 16);

    table->SetStartCorner(TableCorner::UpperRight);
    robot.RunFrames(1);
    // Item 4 starts the second row, which now begins at the right: x 300, y 100.
    EXPECT_EQ(CellsOf(*table)[4], Vec2(300, 100));

    table->SetItemCount(0);
    robot.RunFrames(1);
    EXPECT_TRUE(table->GetItems().empty());
    // Unused cells stay children of the table and are parked far outside the view.
    EXPECT_EQ(table->GetNode().ChildAt(0).Rect().AnchoredPosition(), Vec2(10000));
}

}  // namespace
}  // namespace pw
