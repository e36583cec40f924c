/*
 * Steps the engine through short, known times and compares poses, opacities, states and callbacks
 * with values worked out by hand. The tests build small node trees from markup: Guide gives an
 * Animator with an arm to watch, Box a SkeletonView whose listeners write to the fixture's shared
 * list. That list is compared whole, so the order and number of callbacks count as much as their
 * content.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton_view.h"
#include "engine/content/content.h"
#include "engine/tween/ui_tweens.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::ElementsAre;

class Animation : public EngineTest {
protected:
    // A power of two, so that clips end exactly on a frame.
    void Pass(double seconds) { RunSeconds(seconds, 1.0 / 16); }

    static Ref<Animator> Guide() {
        return Build(R"(<Node><Animator clips="TestGuide"/><Node name="Arm" euler="0 0 20"/></Node>)")
            ->Get<Animator>();
    }

    Ref<SkeletonView> Box() {
        const auto view =
            Build(R"(<Node size="10"><SkeletonView skeleton="TestBox"/></Node>)")->Get<SkeletonView>();
        // Events are noted with the id of their playback, completions by the clip's name alone. So
        // "Creak 3" comes from the third clip queued, while a bare "Open" tells that a clip ended.
        view->onEvent.Add([this](std::string_view name, const Playback& playback) {
            heard.push_back(fmt::format("{} {}", name, playback.id));
        });
        view->onComplete.Add([this](const Playback& playback) { heard.emplace_back(playback.clip); });
        return view;
    }

    std::vector<std::string> heard;
};

TEST_F(Animation, AFlagFadesIntoALoopThatEndsItsRoundAndRests) {
    const Ref<Animator> guide = Guide();
    const Ref<Node> arm = guide->Child("Arm");
    guide->SetFlag("waving", true);
    Pass(0.25);
    EXPECT_NEAR(arm->LocalEuler().z, (20 + 110) / 2, 0.01f);
    Pass(1.25);
    // Lowering the flag does not cut the motion off: a quarter second later the arm is still up at
    // 130, and half a second after that it is back at exactly 20.
    guide->SetFlag("waving", false);
    Pass(0.25);
    EXPECT_NEAR(arm->LocalEuler().z, 130, 0.01f);
    Pass(0.5);
    EXPECT_EQ(guide->State(), "Idle");
    EXPECT_EQ(arm->LocalEuler().z, 20);

    // The misspelling is meant: a flag that the animator does not know must be reported, not
    // quietly stored.
    guide->SetFlag("wavign", true);
    ExpectFault("wavign");
}

TEST_F(Animation, ATriggerWaitsForItsRuleAndActsOnce) {
    const Ref<Animator> guide = Guide();
    guide->Trigger("hop");
    Pass(1);
    EXPECT_EQ(guide->State(), "Idle");
    // The trigger was set a second ago and is still pending; the number completes its condition.
    // It stays 2 to the end, so the return to Idle shows that the trigger was used up.
    guide->SetNumber("legs", 2);
    Pass(0.25);
    EXPECT_FALSE(guide->Child("Arm")->Active());

    guide->SetEnabled(false);
    Pass(1);
    EXPECT_EQ(guide->GetNode().LocalPosition().y, 0.5f);
    guide->SetEnabled(true);
    Pass(0.5);
    EXPECT_EQ(guide->State(), "Idle");
    EXPECT_TRUE(guide->Child("Arm")->Active());
}

TEST_F(Animation, QueuedClipsWaitForTheRoundAndHoldTheLastPose) {
    const Ref<SkeletonView> box = Box();
    const Ref<Image> lid = box->Child<Image>("Bones/Body/Lid");
    box->Queue("Appear");
    box->Queue("Loop", true);
    Pass(0.25);
    EXPECT_EQ(OpacityOf(*box->Child("Bones/Body")), 0.5f);
    Pass(1.5);
    // Loop is under way, so Open must wait for the end of its round: half a second later Loop is
    // still the current clip.
    box->Queue("Open");
    Pass(0.5);
    EXPECT_EQ(box->Current(), "Loop");
    Pass(0.75);
    EXPECT_NEAR(lid->GetNode().LocalEuler().z, 45, 0.01f);
    Pass(2);
    EXPECT_THAT(heard, ElementsAre("Appear", "Loop", "Loop", "Creak 3", "Pay 3", "Open"));
    EXPECT_EQ(lid->GetSprite().ShortName(), "lid_open");
    EXPECT_EQ(lid->GetNode().Position(), Vec3(-100, 120, 0));

    box->Clear();
    Pass(0.25);
    EXPECT_EQ(lid->GetSprite().ShortName(), "lid_shut");
}

TEST_F(Animation, ALongFrameLosesNoEventAndAListenerMayChangeTheClip) {
    const Ref<SkeletonView> box = Box();
    box->SetRealTime(true);
    box->Queue("Open");
    box->Queue("Open");
    // Added after the listeners of Box. Playing a clip from inside the callback must take effect
    // in the same long frame, which is why the completion of "Appear" closes the list.
    box->onComplete.Add([&](const Playback& playback) {
        if (playback.id == 2) box->Play("Appear");
    });
    RunFrames(1, 10);
    EXPECT_THAT(heard, ElementsAre("Creak 1", "Pay 1", "Open", "Creak 2", "Pay 2", "Open", "Appear"));
}

TEST_F(Animation, ABadFileFailsItsTemplateWithFileAndLine) {
    for (const char* track :
         {R"(of="Nobody" angle="0: 1")", R"(of="A" angle="1: 0; 0: 1")", R"(of="A" angle="")",
          R"(of="A" at="0: 1 2 Wobbly")", R"(of="A" sprite="0: No/such")", R"(of="A" size="0: 1")"}) {
        Content::Add(
            "skeletons/Bad.xml",
            fmt::format("<Skeleton><Bone name='A'/><Clip name='C'>\n<Track {}/></Clip></Skeleton>", track));
        EXPECT_FALSE(Build(R"(<Node><SkeletonView skeleton="Bad"/></Node>)")) << track;
        ExpectFault("Bad.xml:2");
    }
}

TEST_F(Animation, IdleMotionsFollowTheirNodeAndLeaveItAtRest) {
    const Ref<Node> node =
        Build(R"(<Node at="0 100" scale="2"><IdleBob by="0 10 0" seconds="1"/><PopIn seconds="9"/></Node>)");
    EXPECT_LT(node->LocalScale().x, 2);
    Pass(0.25);
    EXPECT_NEAR(node->LocalPosition().y, 110, 0.01f);
    // Moves the resting place in mid-motion. At 0.75 s the bob is at its lowest, so 300 - 10 = 290
    // shows that it swings about the new place.
    node->Rect().SetAnchoredPosition({0, 300});
    Pass(0.5);
    EXPECT_NEAR(node->LocalPosition().y, 290, 0.01f);
    node->SetActive(false);
    EXPECT_EQ(node->LocalPosition().y, 300);
    EXPECT_EQ(node->LocalScale().x, 2);
}

TEST_F(Animation, ANodeFadesByItsGroupElseByItsGraphic) {
    const Ref<Node> panel =
        Build(R"(<Node size="9"><Image/><CanvasGroup/><Node name="Icon"><Image/></Node></Node>)");
    // Without Linear the fade has the default ease, which is 0.75 done at half time: 1 - 0.75 =
    // 0.25. The linear ones below stand at 0.5.
    Tweens::Fade(panel, 0, 1);
    Tweens::Fade(panel->Child("Icon"), 0, 1).Linear();
    Tweens::Fill(panel->Get<Image>(), 0, 1).Linear();
    Pass(0.5);
    EXPECT_EQ(panel->Get<CanvasGroup>()->Alpha(), 0.25f);
    EXPECT_EQ(panel->Get<Image>()->Alpha(), 1);
    EXPECT_EQ(panel->Get<Image>()->Fill(), 0.5f);
    EXPECT_EQ(panel->Child<Image>("Icon")->Alpha(), 0.5f);
}

}  // namespace
}  // namespace pw
