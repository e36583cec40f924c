/*
 * Moves a simulated finger over small forms and checks which node is hit, which handlers hear of
 * it and in what order. A hit goes to the topmost graphic under the point, and its events rise to
 * the nearest node with a handler. Further tests close a gate, destroy a screen or block a control
 * in the middle of this and check that the pointer's state stays consistent.
 */
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/hit_tester.h"
#include "support/ui_test.h"

namespace pw {
namespace {

using Pointers = UiTest;
// The centre of the 750 x 1334 window, where a node lies that is given no position.
constexpr Vec2 kMiddle{375, 667};

// Writes each event down as a word, so one string comparison checks both which events came and
// their order.
struct Ear final : Component,
                   PointerDownHandler,
                   PointerUpHandler,
                   PointerClickHandler,
                   PointerEnterHandler,
                   PointerExitHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    std::string heard;
};

TEST_F(Pointers, EventsRiseToTheHandlerAndAReleaseElsewhereIsNoClick) {
    const Ref<Ear> ear = Show("<Node name='A'><Node><Image/></Node></Node>")->Child("A")->Add<Ear>();
    robot.Tap("Inline:A");
    // exchange empties the record, so the next check sees new events alone.
    EXPECT_EQ(std::exchange(ear->heard, {}), "enter down up click ");
    robot.Drag(kMiddle, {10, 10}, 0.1);
    // There is no "enter", as the pointer still lies on the node after the tap. The release at 10,
    // 10 is outside, so the node hears "up" without "click".
    EXPECT_EQ(ear->heard, "down exit up ");
}

TEST_F(Pointers, APressGetsItsReleaseWhenInputIsSwitchedOff) {
    const Ref<Node> form = Show("<Image/>");
    const Ref<Ear> ear = form->Add<Ear>();
    // Input can be cut off for everything at the event system or for one form at its hit tester.
    // Both must behave alike.
    for (const Ref<Component> gate : {Ref<Component>(events), Ref<Component>(form->Get<HitTester>())}) {
        robot.Press(kMiddle);
        RunFrames(1);
        gate->SetEnabled(false);
        robot.Release();
        // A whole drag while the gate is closed must add nothing to the record. The "exit" also
        // leaves the pointer outside, so the second round starts with "enter" again.
        robot.Drag(kMiddle, kMiddle, 0);
        EXPECT_EQ(std::exchange(ear->heard, {}), "enter down exit up ");
        gate->SetEnabled(true);
    }
}

TEST_F(Pointers, WhatTakesAHit) {
    // A node is 100 wide, so at 60 it misses the middle by 10. A padding of 20 bridges that, and
    // so does a turn of 45 degrees, as a corner reaches about 71 from the centre. At 45, 45 the
    // same turn makes it miss: the middle is about 64 away, straight across an edge that lies at
    // 50.
    const std::pair<const char*, bool> cases[] = {
        {"<Node><Image color='white 0'/></Node>", true},
        {"<Node><Image hit='false'/></Node>", false},
        {"<Node><Image enabled='false'/></Node>", false},
        {"<Node scale='0'><Image/></Node>", false},
        {"<Node at='60 0'><Graphic hitPadding='20'/></Node>", true},
        {"<Node at='60 0' euler='0 0 45'><Image/></Node>", true},
        {"<Node at='45 45' euler='0 0 45'><Image/></Node>", false},
        {"<Node at='60 0'><Mask/><Node size='400'><Image/></Node></Node>", false},
        {"<Node><CanvasGroup alpha='0'/><Node><Image/></Node></Node>", true},
        {"<Node><CanvasGroup hit='false'/><Node><Image/></Node></Node>", false},
        {"<Canvas enabled='false'/><Image/>", false},
        {"<HitTester ignoreReversed='true'/><Node euler='0 180 0'><Image/></Node>", false},
    };
    for (const auto& [content, hit] : cases) {
        const Ref<Node> form = Show(content);
        EXPECT_EQ(static_cast<bool>(EventSystem::HitTop(kMiddle).node), hit) << content;
        // Hides the form, or it would take the hit in later cases that expect none.
        form->SetActive(false);
    }
}

TEST_F(Pointers, TheHighestOrderThenTheLatestCanvasIsOnTop) {
    const Ref<Node> high = Show("<Canvas order='2'/><Image/>"), first = Show("<Image/>"),
                    second = Show("<Image/>");
    std::vector<Ref<Node>> order;
    for (const HitRecord& hit : EventSystem::HitAll(kMiddle)) order.push_back(hit.node);
    // The higher order wins although it was shown first. Between equal orders the later canvas is
    // on top.
    EXPECT_EQ(order, (std::vector{high, second, first}));
}

TEST_F(Pointers, AButtonMayDestroyItsOwnScreen) {
    const Action ways[] = {[this] { robot.Find("Inline")->Destroy(); },
                           [] { Scene::Current().Load("Test/Showcase"); }};
    for (const Action& destroy : ways) {
        // The toggle is a second receiver of the click on the very node that the button's listener
        // destroys.
        const Ref<Node> form = Show("<Node name='Close'><Image/><Button/><Toggle/></Node>");
        form->Child<Button>("Close")->clicked.Add(destroy);
        robot.Tap("Inline:Close");
        EXPECT_FALSE(form);
        // More input and a drawn frame would bring out pointer state that still refers to the
        // destroyed node.
        robot.Drag(kMiddle, {10, 10}, 0.05);
        robot.Draw(1);
    }
}

TEST_F(Pointers, ControlsActOnlyWhileInteractable) {
    const Ref<Node> form = Show(R"(<HorizontalLayout/>
        <Node name="A"><Image/><Toggle exclusive="true" isOn="true"/></Node>
        <Node name="B"><Image/><Toggle exclusive="true"/></Node>
        <Node name="C"><Image/><Toggle exclusive="true"/><CanvasGroup interactable="false"/></Node>)");
    robot.Tap("Inline:B");
    robot.Tap("Inline:C");
    // Tapping B switches A off, as the toggles are exclusive. The tap on C must neither switch it
    // on nor take B's place.
    for (const std::string name : {"A", "B", "C"}) EXPECT_EQ(form->Child<Toggle>(name)->IsOn(), name == "B");
}

}  // namespace
}  // namespace pw
