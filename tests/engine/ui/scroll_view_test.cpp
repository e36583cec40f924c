/*
 * Scrolls a view by drag, wheel, scrollbar, set velocity and the robot, and checks where its
 * content comes to rest. The content is 2000 high in a view of 400, so the offset runs from 0 at
 * the top to 1600 at the end. The length and duration of a drag give the speed at release, and the
 * waits let inertia or the spring back play out.
 */
#include "engine/ui/scrolling/scroll_view.h"

#include "engine/platform/input.h"
#include "engine/ui/controls/button.h"
#include "support/ui_test.h"

namespace pw {
namespace {

/// A view 400 high in the window's top left corner, on content 2000 high that is all one button.
class Scrolling : public UiTest {
protected:
    Scrolling() {
        form->Child<Button>("View/Content")->clicked.Add([this] { ++clicks; });
        RunFrames(1);
    }

    float Scrolled() const { return view->Content()->Rect().AnchoredPosition().y; }

    // Members are initialised in this order, and view and bar are looked up in form, so form must
    // stay first.
    Ref<Node> form =
        Show(R"(<Node name="View" anchor="top-left" pivot="top-left" size="400"><ScrollView/><Mask/>
        <Node name="Content" anchor="stretch-x top" pivot="top" size="0 2000"><Image/><Button/>
          <Node name="Last" anchor="bottom" at="0 60"><Image/><Button/></Node></Node>
        <Node name="ScrollbarVertical" anchor="stretch-y right" pivot="right" size="20 0">
          <Image/><Scrollbar/><Node name="Handle"><Image/></Node></Node></Node>)");
    Ref<ScrollView> view = form->Child<ScrollView>("View");
    Ref<Scrollbar> bar = view->Bar(1);
    int clicks = 0;
};

TEST_F(Scrolling, AWobbleClicksAndADragScrollsAndCoasts) {
    // Six pixels are too few for a drag, so this is the one click that the test counts.
    robot.Drag({200, 300}, {200, 294}, 0.1);
    EXPECT_EQ(Scrolled(), 0);
    robot.Drag({200, 380}, {200, 80}, 0.25);
    EXPECT_NEAR(Scrolled(), 300, 25);
    robot.Wait(5);
    // The drag gives 300, and 1200 a second times half a second adds another 600.
    EXPECT_NEAR(Scrolled(), 900, 50);  // 1200 a second, dying away with a time constant of half a second
    EXPECT_EQ(view->Velocity(), Vec2(0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, StretchesBeyondAnEndAndComesToRestOnIt) {
    robot.Drag({200, 50}, {200, 350}, 0.25);
    // The content follows a pull beyond its end just in part, so it moves less than the finger's
    // 300.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    robot.Wait(1);
    EXPECT_EQ(Scrolled(), 0);
    view->SetVelocity({0, 9000});
    robot.Wait(2);
    EXPECT_EQ(Scrolled(), 1600);
}

TEST_F(Scrolling, ClampedContentStopsDeadAtAnEndAndFreeContentStaysBeyondIt) {
    view->ends = ScrollEnds::Clamped;
    robot.Drag({200, 50}, {200, 350}, 0.25);
    EXPECT_EQ(Scrolled(), 0);
    view->SetVelocity({0, 9000});
    // Checked in every frame, as an overshoot that springs back would not show at the end.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        ASSERT_LE(Scrolled(), 1600);
    }
    EXPECT_EQ(Scrolled(), 1600);
    EXPECT_EQ(view->Velocity(), Vec2(0));

    view->ends = ScrollEnds::Free;
    view->inertia = false;
    robot.Drag({200, 380}, {200, 80}, 0.25);
    robot.Wait(1);
    // From the end at 1600 the drag adds its full 300, and nothing pulls the content back.
    EXPECT_NEAR(Scrolled(), 1900, 1);
}

TEST_F(Scrolling, ARowFollowsOnlyTheSidewaysPartOfADragAndTakesTheWheel) {
    view->horizontal = true;
    view->vertical = view->inertia = false;
    // A width of 1400 leaves 1000 to scroll, so 250 sideways is 0.25. The 100 upwards count for
    // nothing.
    view->Content()->Rect().SetSize({1400, 2000});
    view->SetNormalizedPosition(0, 0);
    robot.Drag({350, 300}, {100, 200}, 0.25);
    EXPECT_NEAR(view->NormalizedPosition().x, 0.25f, 1e-3f);
    Input::PostWheel({0, -1});
    RunFrames(1);
    // One wheel step moves 120 of the 1000. The row takes the upright wheel because it cannot
    // scroll vertically.
    EXPECT_NEAR(view->NormalizedPosition().x, 0.37f, 1e-3f);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, BarWheelAndSignalAgree) {
    std::vector<float> told;
    view->valueChanged.Add([&](Vec2 position) { told.push_back(position.y); });
    // The handle shows the visible share: 400 of 2000 makes 80 of the bar's 400.
    EXPECT_THAT(robot.WindowRect(*bar->Child("Handle")), IsAbout(380, 0, 20, 80));
    bar->SetValue(0.25f);
    // The bar is 1 at the top and 0 at the end, so 0.25 is three quarters of 1600.
    EXPECT_EQ(Scrolled(), 1200);
    RunFrames(3);
    // The handle has 320 to travel and now spans 240 to 320. Taking it at 280 and moving up 80
    // adds a quarter.
    robot.Drag({390, 280}, {390, 200}, 0);
    robot.Move({200, 200});
    Input::PostWheel({0, 100});
    RunFrames(3);
    // One signal for each change, although several frames ran after it.
    EXPECT_THAT(told, testing::Pointwise(testing::FloatNear(1e-3f), {0.25f, 0.5f, 1.f}));
}

TEST_F(Scrolling, TheRobotScrollsToWhatItTaps) {
    bool tapped = false;
    form->Child<Button>("View/Content/Last")->clicked.Add([&] { tapped = true; });
    robot.Tap("Inline:View/Content/Last");
    EXPECT_TRUE(tapped);
    // The button lies near the end of the content, so the robot had to scroll all the way down.
    EXPECT_EQ(bar->Value(), 0);
}

}  // namespace
}  // namespace pw
