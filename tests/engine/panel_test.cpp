/*
 * Drives a small panel with a scripted pointer and checks its widgets, the canvas under it and the
 * drawn pixels. Sample draws its widgets and takes in their new values in the same call, so its
 * fields change only when frames run; Click therefore ends with one.
 */
#include "engine/panel/panel.h"

#include "engine/graphics/graphics.h"
#include "engine/robot/robot.h"
#include "engine/ui/controls/button.h"
#include "support/engine_test.h"

namespace pw {
namespace {

class Sample final : public PanelComponent {
public:
    int clicks = 0;
    float value = 0;
    bool on = false;

private:
    void OnPanel(Panel& panel) override {
        panel.Box({0, 0, 300, 220}, "Sample");
        if (panel.Button({10, 30, 100, 50}, "Count")) ++clicks;
        panel.Label({10, 90, 200, 20}, "Value:");
        // The widget keeps no value of its own here: the present one goes in and the new one comes
        // back, held within 0 to 10.
        value = panel.Slider({10, 110, 200, 20}, value, 0, 10);
        on = panel.Toggle({10, 150, 100, 20}, on, "On");
    }
};

class Panels : public EngineTest {
protected:
    // The members are built before this body runs, so the sample is already there to be drawn.
    Panels() { RunFrames(2); }

    void Click(Vec2 point) {
        robot.Press(point);
        robot.Release();
        RunFrames(1);
    }

    Ref<Sample> sample = Node::Create("Sample")->Add<Sample>();
    Robot robot{[this](double seconds, const Action& draw) { engine->RunFrame(seconds, draw); }};
};

TEST_F(Panels, WidgetsFollowThePointer) {
    Click({60, 50});
    Click({160, 50});
    Click({20, 160});
    // Starts on the slider and is released far beyond its right end, at 210; the value stops at
    // 10.
    robot.Drag({20, 120}, {400, 120}, 0.2);
    EXPECT_EQ(sample->clicks, 1);
    EXPECT_TRUE(sample->on);
    EXPECT_EQ(sample->value, 10);
}

TEST_F(Panels, APressOnAPanelDoesNotReachTheCanvasUnderIt) {
    const Ref<Node> canvas = Build(R"(<Node><EventSystem/><Canvas/><HitTester/>
                                        <Node anchor="stretch"><Image/><Button/></Node></Node>)");
    int under = 0;
    canvas->GetInTree<Button>()->clicked.Add([&] { ++under; });
    RunFrames(1);
    Click({60, 50});
    // Inside the panel's box but on none of its widgets: the background must hold the press back
    // too.
    Click({250, 200});
    EXPECT_EQ(sample->clicks, 1);
    EXPECT_EQ(under, 0);

    // To the right of the box, 300 wide, so the canvas button gets it. With the sample disabled, a
    // press where the panel was gets through as well.
    Click({350, 200});
    sample->SetEnabled(false);
    Click({60, 50});
    EXPECT_EQ(under, 2);
}

TEST_F(Panels, AHiddenPanelIsNeitherDrawnNorPressed) {
    // This point lies within the Count button, and is black once the panel is hidden.
    EXPECT_GT(Graphics::Capture()->Pixel(20, 40).b, 0.3f);
    sample->GetNode().SetActive(false);
    Click({60, 50});
    EXPECT_EQ(sample->clicks, 0);
    EXPECT_EQ(Graphics::Capture()->Pixel(20, 40).b, 0);
}

}  // namespace
}  // namespace pw
