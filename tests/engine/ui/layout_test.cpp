/*
 * Checks where layout groups put their children, how fitters pass a new size up through nested
 * groups, and that quiet frames cost no rebuild. Group gives each test a 400 x 300 node in the top
 * left corner, so expected rectangles can be worked out from 0, 0. The tests change sizes, texts
 * or children, run frames, and compare rectangles or Layout::RebuildCount.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace pw {
namespace {

class Layouts : public UiTest {
protected:
    /// A 400 x 300 node in the window's top left corner.
    Node& Group(const std::string& content) {
        return *Show("<Node name='G' anchor='top-left' pivot='top-left' size='400 300'>" + content +
                     "</Node>")
                    ->Child("G");
    }
};

TEST_F(Layouts, PlaceTheThirdChild) {
    // In the first case three children of 100 with gaps of 10 take 320 of 400, so they start at 40
    // and the third at 260. With control, the first gets its preferred 80 and the flexible third
    // the other 320. In the 150 wide grid two cells and a gap take 310, so a row starts at 45 and
    // the third cell opens the second row.
    const struct {
        const char* group;
        Rect third;
    } cases[] = {
        {"<HorizontalLayout spacing='10'/>", {260, 100, 100, 100}},
        {"<HorizontalLayout align='top-left' padding='5 7 0 0' reverse='true'/>", {5, 7, 100, 100}},
        {"<HorizontalLayout expand='width' padding='20'/>", {270, 100, 100, 100}},
        {"<HorizontalLayout control='both' expand='height'/>", {80, 0, 320, 300}},
        {"<VerticalLayout align='bottom-right'/>", {300, 200, 100, 100}},
        {"<GridLayout cell='150 50' spacing='10'/>", {45, 60, 150, 50}},
        {"<GridLayout cell='50' rows='2' align='top-left'/>", {50, 0, 50, 50}},
    };
    // The inactive child and the ignored one take no place, which makes "Third" the third of those
    // laid out.
    const std::string children = R"(<Node><LayoutElement preferred="80"/></Node><Node active="false"/><Node/>
        <Node><LayoutElement ignore="true"/></Node><Node name="Third"><LayoutElement flexible="1 -1"/></Node>)";
    for (const auto& [group, third] : cases)
        EXPECT_THAT(robot.WindowRect(*Group(group + children).Child("Third")),
                    IsAbout(third.x, third.y, third.width, third.height))
            << group;
}

TEST_F(Layouts, NestedFittersFollowEveryChangeInOneFrame) {
    Node& list = Group(R"(<VerticalLayout spacing="10"/><SizeFitter fit="height"/>
        <Node name="Head"/>
        <Node name="Grid" anchor="stretch-x"><GridLayout cell="200 50"/><SizeFitter fit="height"/><Node/><Node/></Node>)");
    const auto heightNextFrame = [&] { return RunFrames(1), list.Rect().Size().y; };
    // Head 100, gap 10 and one grid row of 50, as two cells of 200 fill the width.
    EXPECT_EQ(heightNextFrame(), 160);
    Node::Create("Cell", list.Child("Grid"));
    // The third cell needs a second row, which adds 50.
    EXPECT_EQ(heightNextFrame(), 210);
    list.Child("Head")->Rect().SetSize({100, 40});
    EXPECT_EQ(heightNextFrame(), 150);
    list.Child("Head")->Destroy();
    // The gap goes with the head, leaving the two rows.
    EXPECT_EQ(heightNextFrame(), 100);
}

TEST_F(Layouts, AFrameInWhichNothingChangedLaysNothingOut) {
    Node& view = Group(R"(<ScrollView/><Mask/><Node name="Content"><VerticalLayout/><SizeFitter/>
        <Node name="Text"><Label text="Level 1"/><SizeFitter/></Node><Node><Image/></Node></Node>)");
    robot.Draw(2);
    const int64_t settled = Layout::RebuildCount();
    // Setting the text it already has must not mark the layout as stale.
    view.Child<Label>("Content/Text")->SetText("Level 1");
    robot.Draw(5);
    EXPECT_EQ(Layout::RebuildCount(), settled);

    const float width = view.Child("Content")->Rect().Size().x;
    view.Child<Label>("Content/Text")->SetText("Level 1000");
    robot.Draw(5);
    // One rebuild must settle the label, its fitter and the content around it, and the other four
    // frames add none.
    EXPECT_EQ(Layout::RebuildCount(), settled + 1);
    EXPECT_GT(view.Child("Content")->Rect().Size().x, width);
}

}  // namespace
}  // namespace pw
