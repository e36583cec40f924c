/*
 * Drives scene nodes through whole frames and compares what their components record with exact
 * sequences. The hooks and callbacks of Witness append to one shared list, and reading that list
 * empties it, so an expectation covers only what happened since the last read. Starts, delayed
 * calls and destruction take effect while frames run, which is why most tests advance time between
 * an action and its check. The last tests compare positions, rectangles and the nodes that outlive
 * a scene load or a reboot.
 */
#include "engine/scene/scene.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/scene/components/fields.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Held per run, not per process: whatever was noted before a Reboot() is gone after it, as the
// last test here expects.
RunValue<Lines> heard;

// Reading moves the list out and leaves an empty one. A bare call therefore throws away the notes
// of the setup.
Lines Heard() { return std::exchange(*heard, {}); }

/// Notes the hooks and calls that reach it.
class Witness final : public Component {
public:
    // After destruction there is no node to name, so the note stands alone: "ring" instead of "w
    // ring".
    void Note(const std::string& what) { heard->push_back(Exists() ? GetNode().Name() + " " + what : what); }
    void Ring() { Note("ring"); }
    void Knock() { Note("knock"); }

    // Waits on real time while Outer waits on scaled time, so a test can stop one clock and see
    // the other go on.
    Routine Inner() {
        co_await RealSeconds(0.5f);
        throw std::runtime_error("inner failed");
    }
    // The body never reads the pointer. It lives in the coroutine's frame, so its use count shows
    // when that frame is freed.
    Routine Outer(std::shared_ptr<int> /*held*/) {
        Note("begins");
        co_await Seconds(1);
        Note("waited");
        // The exception thrown by Inner comes out of this co_await and ends Outer too, so the note
        // below is never made.
        co_await Inner();
        Note("unreachable");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
PW_COMPONENT(Witness);

/// Moves one unit along X at every physics step.
class Stepper final : public Component {
    void OnPhysicsStep() override { GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(1, 0, 0)); }
};

class SceneTree : public EngineTest {
protected:
    // Runs one frame so that create, enable and start are over, then drops their notes. Tests that
    // use it see only what they cause themselves.
    Ref<Witness> StartedWitness() {
        const auto witness = Node::Create("w")->Add<Witness>();
        RunFrames(1);
        Heard();
        return witness;
    }
};

TEST_F(SceneTree, HooksFollowActivityAndDestructionWaitsForItsPoint) {
    const auto root =
        Build(R"(<Node name="a"><Witness/><Node name="b" active="false"><Witness/></Node></Node>)");
    const auto child = root->Child<Witness>("b");
    // The component on the inactive node has not even had its create hook.
    EXPECT_THAT(Heard(), ElementsAre("a create", "a enable"));

    root->Child("b")->SetActive(true);
    RunFrames(2);
    // Activating b creates and enables it at once, while both starts wait for a frame. None has
    // run until now, so the start of a comes after the enable of b.
    EXPECT_THAT(Heard(), ElementsAre("b create", "b enable", "a start", "b start"));

    root->Destroy();
    // Destroy() only asks for the end. The node and its references stay usable until the next
    // frame carries it out.
    EXPECT_TRUE(child);
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("a disable", "a destroy", "b disable", "b destroy"));
    EXPECT_FALSE(child);
    // A reference to something destroyed throws when it is followed, so a stale use shows up as an
    // exception.
    EXPECT_THROW(child->Ring(), std::logic_error);
}

TEST_F(SceneTree, DestructionTellsParentsFirstAndEachTreeBeforeTheNextSibling) {
    const auto root = Build(R"(<Node name="a"><Witness/>
        <Node name="b"><Witness/><Node name="c"><Witness/></Node></Node><Node name="d"><Witness/></Node></Node>)");
    RunFrames(1);
    Heard();
    root->Destroy();
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("a disable", "a destroy", "b disable", "b destroy", "c disable",
                                     "c destroy", "d disable", "d destroy"));
}

TEST_F(SceneTree, ACallbackOutlivesItsOwnerButCallsAndRoutinesDoNot) {
    const auto witness = StartedWitness();
    // Two actions are equal only if both the component and the method are the same; Knock on the
    // same witness differs.
    const Action reply{witness.Get(), &Witness::Ring};
    EXPECT_EQ(reply, Action(witness.Get(), &Witness::Ring));
    EXPECT_NE(reply, Action(witness.Get(), &Witness::Knock));

    const auto held = std::make_shared<int>();
    // Due at 0.5 s, but the owner is gone after the first of the frames run below, so no knock is
    // heard.
    witness->CallLater(&Witness::Knock, 0.5f);
    witness->StartRoutine(witness->Outer(held));
    witness->GetNode().Destroy();
    RunSeconds(2);
    reply();
    EXPECT_THAT(Heard(), ElementsAre("w begins", "w disable", "w destroy", "ring"));
    // Only the local pointer is left: ending the owner freed the routine's frame with its copy,
    // although the routine was still waiting.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(SceneTree, DelayedCallsRunInOrderOfTimeUntilCancelled) {
    const auto witness = StartedWitness();
    witness->CallRepeatedly(&Witness::Ring, 0.2f, 0.5f);
    witness->CallLater(&Witness::Knock, 0.1f);
    // One frame of 0.3 s passes both due times, and the knock at 0.1 comes before the ring at 0.2
    // although it was registered later. The next 0.4 s reaches 0.7, where the ring repeats (0.2 +
    // 0.5).
    RunFrames(1, 0.3);
    RunSeconds(0.4);
    EXPECT_THAT(Heard(), ElementsAre("w knock", "w ring", "w ring"));

    witness->CancelCalls(&Witness::Ring);
    RunSeconds(2);
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(SceneTree, ASureCallRunsOnceAtItsTimeOrAtOnceWhenItsOwnerEndsOrIsHastened) {
    const auto root = Build(R"(<Node name="a"><Witness/><Node name="b"><Witness/></Node></Node>)");
    const auto outside = StartedWitness();
    const auto inside = root->Child<Witness>("b"), top = root->Get<Witness>();
    for (const Ref<Witness>& witness : {inside, top, outside}) witness->CallSurely(&Witness::Knock, 1);
    outside->CallSurely(&Witness::Ring, 1);
    // An explicit cancel drops even a sure call: this ring is never heard, while the knock of the
    // same witness remains.
    outside->CancelCalls(&Witness::Ring);
    RunFrames(1);
    Heard();

    // Makes the pending call of b immediately, without a frame. It is then used up, so b does not
    // knock again when it is destroyed.
    Component::HastenSureCalls(*root->Child("b"));
    EXPECT_THAT(Heard(), ElementsAre("b knock"));
    root->Destroy();
    RunFrames(1);
    // The call still pending on a is made before its disable hook, while the component is still
    // whole.
    EXPECT_THAT(Heard(), ElementsAre("a knock", "a disable", "a destroy", "b disable", "b destroy"));
    RunSeconds(2);
    EXPECT_THAT(Heard(), ElementsAre("w knock"));
    Component::HastenSureCalls(outside->GetNode());
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(SceneTree, ARoutineWaitsOnItsClockAndAFailureEndsIt) {
    const auto witness = StartedWitness();
    witness->StartRoutine(witness->Outer(nullptr));
    Time::SetScale(0.5f);
    // At half speed one scaled second takes two real ones, or 120 frames at 60 a second. Frame 119
    // is just too early and the next one wakes the routine.
    RunFrames(119);
    EXPECT_THAT(Heard(), ElementsAre("w begins"));
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("w waited"));

    // With the scale at 0 scaled time stands still, yet the real half second in Inner passes and
    // its failure is reported.
    Time::SetScale(0);
    RunSeconds(0.5);
    ExpectFault("inner failed");
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(SceneTree, SteppedMotionIsDrawnAtAnEvenPace) {
    const auto node = Node::Create("car");
    node->Add<Stepper>();
    RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = node->DrawMatrix()[3].x;
        RunFrames(1);
        // Physics makes 50 steps of one unit a second and 60 frames are drawn, so an even pace is
        // 50 / 60, about 0.833 a frame. Drawing the raw position would give jumps of 1 or 0.
        EXPECT_NEAR(node->DrawMatrix()[3].x - before, 50.f / 60, 1e-3f) << frame;
    }
}

TEST_F(SceneTree, PlacesComposeAndSurviveAChangeOfParent) {
    const auto root = Build(
        R"(<Node position="1 0 0" euler="0 -90 0" scale="2"><Node name="tip" position="0 0 3"/></Node>)");
    const auto tip = root->Child("tip");
    EXPECT_EQ(root->LocalEuler().y, -90);
    // The offset of 3 along Z is doubled to 6, the turn of -90 about Y points it along -X, and the
    // root's place adds 1: -6 + 1 = -5.
    EXPECT_NEAR(glm::distance(tip->Position(), Vec3(-5, 0, 0)), 0, 1e-5f);

    // Leaving the parent keeps the place in the world, so the local values now have to hold the
    // world ones. The angle is worked out from the rotation and reads 270, while the root returns
    // the -90 it was given.
    tip->SetParent(nullptr);
    EXPECT_NEAR(glm::distance(tip->LocalPosition(), Vec3(-5, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(tip->LocalEuler().y, 270, 1e-3f);
    EXPECT_EQ(tip->LocalScale(), Vec3(2));

    const Vec3 angles(30, 200, 75);
    EXPECT_NEAR(glm::distance(ToEuler(FromEuler(angles)), angles), 0, 1e-3f);
}

TEST_F(SceneTree, RectanglesFollowTheirParent) {
    const auto root = Build(R"(<Node size="400 200">
        <Node name="bar" anchor="stretch-x top" pivot="top" size="0 40" inset="10 0 30 0">
          <Node name="dot" anchor="right" at="-5 0"/>
        </Node></Node>)");
    root->Rect().SetSize({600, 300});
    // The width follows the resized parent less both insets: 600 - 10 - 30 = 560. The height does
    // not stretch.
    EXPECT_EQ(root->Child("bar")->Rect().Size(), Vec2(560, 40));
    // The bar spans x from -290 to 270 and hangs from the top at 150, so its middle is at y 130.
    // Five left of its right edge is 265.
    EXPECT_EQ(root->Child("bar/dot")->Position(), Vec3(265, 130, 0));
}

TEST_F(SceneTree, LoadingASceneSparesKeptNodes) {
    const auto kept = Node::Create("kept"), dropped = Node::Create("dropped");
    kept->KeepAcrossScenes();
    Content::Add("templates/Next.xml", R"(<Node><Node name="new"><Witness/></Node></Node>)");
    ASSERT_TRUE(Scene::Current().Load("next"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(Scene::Current().Find("/new"));

    // Being kept across scenes does not carry a node into the next run.
    Reboot();
    EXPECT_FALSE(kept);
    EXPECT_THAT(Heard(), ElementsAre());
}

}  // namespace
}  // namespace pw
