/*
 * Checks how presses, holds, drags and pauses become clicks and other events on the input
 * components. Target opens a form with one node in the middle that carries the components under
 * test, and the robot presses there. Callbacks add letters to one shared string, which thus
 * records both the number and the order of events. Heard empties it while reading, so a check
 * covers only what came since the last one.
 */
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "ui/form_test.h"
#include "ui/input/event_script.h"
#include "ui/input/event_trigger_listener.h"
#include "ui/input/small_controls.h"

namespace pw {
namespace {

// A target is 200 wide around the middle, so it spans 275 to 475 and kAside lies outside it.
constexpr Vec2 kMiddle{375, 667}, kAside{600, 667};

class InputScripts : public FormTest {
protected:
    /// Shows a target in the middle with those components.
    Ref<Node> Target(const std::string& components) {
        return Show("<Node name='T' size='200'><EmptySelectable/>" + components + "</Node>").Child("T");
    }

    void Hold(double seconds) {
        robot.Press(kMiddle);
        robot.Wait(seconds);
    }
    void LetGo() {
        robot.Release();
        robot.RunFrames(2);
    }
    // A form that has been asked to close no longer counts as open, even if it is not closed yet.
    bool IsOpen() const { return form && !form->IsNeedClose() && !form->IsClosed(); }

    auto Note(char letter) {
        // Accepts whatever arguments an event passes, so one helper fits callbacks of different
        // shapes.
        return [this, letter](auto...) { heard += letter; };
    }
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(InputScripts, TheListenerSpacesClicksAndDropsTheOneAfterALongPress) {
    const Ref<Node> target = Target("");
    const auto listener = EventTriggerListener::Get(target);
    listener->onClick = Note('c');
    listener->SetOnLongPress(Note('L'));
    // Three taps give two clicks, since those 0.15 and 0.1 seconds apart come too fast for all to
    // count.
    for (const double pause : {0.15, 0.1, 0.3}) {
        robot.Tap(*target);
        robot.Wait(pause);
    }
    EXPECT_EQ(Heard(), "cc");

    Hold(0.9);
    EXPECT_EQ(Heard(), "");
    // The press is now 2.4 seconds old and has become long, which is told once; the release that
    // follows adds no click.
    robot.Wait(1.5);
    LetGo();
    EXPECT_EQ(Heard(), "L");

    // Even with its up event switched off, the listener must notice the release, or this short tap
    // would turn into a long press while the test waits.
    listener->SetEventEnable(UIEventType::OnUp, false);
    robot.Tap(*target);
    robot.Wait(1.5);
    EXPECT_EQ(Heard(), "c") << "a press that has ended is not long";

    listener->SetEventEnable(UIEventType::OnClick, false);
    robot.Tap(*target);
    EventTriggerListener::TriggerEvent(target, UIEventType::OnClick);
    listener->Clear();
    for (const auto type : {UIEventType::OnClick, UIEventType::OnLongPress})
        EventTriggerListener::TriggerEvent(target, type);
    EXPECT_EQ(Heard(), "cL");
}

TEST_F(InputScripts, AClickClosesTheFormButAHoldOrADragDoesNot) {
    const Ref<Node> target = Target("<CUIEventScript closeFormWhenClicked='true'/>");
    const auto script = target->Get<CUIEventScript>();
    Hold(1.1);
    Touch touch;
    EXPECT_TRUE(script->IsHold());
    EXPECT_TRUE(CUIInputHandler::GetTouch(script->InstanceId(), touch));
    EXPECT_EQ(touch.position, kMiddle);
    LetGo();
    EXPECT_FALSE(script->IsDown());
    EXPECT_EQ(CUIInputHandler::GetTouchHandlerID(0), 0);

    robot.Drag(kMiddle, kMiddle + Vec2(40, 0), 0.1);
    EXPECT_TRUE(IsOpen());
    robot.Tap(*target);
    EXPECT_FALSE(IsOpen());

    // These pointer numbers have no slot: the handler 9 is not recorded, and reading gives 0, the
    // same as after a release.
    for (const int id : {-1, 5, 7}) {
        CUIInputHandler::RecordTouchHandlerID({.pointerId = id}, 9);
        EXPECT_EQ(CUIInputHandler::GetTouchHandlerID(id), 0);
    }
}

TEST_F(InputScripts, AButtonBesideAnEventScriptIsNotClickedByADrag) {
    Target("<CUIEventScript/><Button/>")->Get<Button>()->clicked.Add([this] { heard += 'c'; });
    // The finger ends at a height of 727, still on the target, which reaches up to 767. The click
    // is therefore missing because of the drag, not because the button was left.
    robot.Drag(kMiddle, kMiddle + Vec2(0, 60), 0.2);
    EXPECT_EQ(heard, "");
    Hold(0.1);
    LetGo();
    EXPECT_EQ(heard, "c");
}

TEST_F(InputScripts, APauseOfTwoSecondsEndsAPressAsAClick) {
    // A held press does not close the form, so the hold time is set far beyond the length of this
    // test.
    Target("<CUIEventScript closeFormWhenClicked='true' holdTime='60'/>");
    Hold(0.1);
    for (const double seconds : {1.9, 2.0}) {
        // In the second round this shows that 1.9 seconds were not enough. The finger is never
        // lifted, so only the pause of 2.0 can have closed the form.
        ASSERT_TRUE(IsOpen());
        Scene::Current().SendPause(true);
        robot.Wait(seconds);
        Scene::Current().SendPause(false);
    }
    EXPECT_FALSE(IsOpen());
}

TEST_F(InputScripts, TheSmallControlsFollowAPress) {
    const Ref<Node> target =
        Target(R"(<CUIRepeatButton/><UIButtonTween/><CUIToggle onGroups="On" offGroups="Off"/>
                                       <Node name="On"/><Node name="Off"/>)");
    const auto button = target->Get<CUIRepeatButton>();
    const auto toggle = target->Get<CUIToggle>();
    button->onButtonBegin.Add(Note('['));
    button->onButtonEnd.Add(Note(']'));
    // Adds a dot only for updates that report the button as down, so the dots count the updates
    // during a press.
    button->onButtonUpdate.Add([this](bool down) { heard += down ? "." : ""; });
    toggle->onValueChanged.Add([this](bool on) { heard += on ? '1' : '0'; });
    EXPECT_FALSE(target->Child("On")->Active());

    Hold(0.05);
    EXPECT_EQ(target->LocalScale(), Vec3(0.9f, 0.9f, 1));
    LetGo();
    toggle->Set(true);
    EXPECT_EQ(Heard(), "[...]1");
    EXPECT_EQ(target->LocalScale(), Vec3(1));
    EXPECT_TRUE(target->Child("On")->Active() && !target->Child("Off")->Active());

    robot.Drag(kMiddle, kAside, 0.01);
    EXPECT_EQ(Heard(), "[.]]") << "leaving and releasing both end it, and it is no click";
}

}  // namespace
}  // namespace pw
