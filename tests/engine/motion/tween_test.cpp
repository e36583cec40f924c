/*
 * Runs tweens and sequences for known times and compares positions and callback order with
 * hand-worked values. Most cases move the fixture's node along X with SlideX, which is linear so
 * that a share of the time is the same share of the way. Note makes callbacks that append to a
 * shared list, and the list is checked at the end to show which ran, in what order, and which
 * never did.
 */
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweening : public EngineTest {
protected:
    Action Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    Tween SlideX(float to, float seconds) { return Tweens::MoveLocal(node, Axis::X, to, seconds).Linear(); }
    float X() const { return node->LocalPosition().x; }
    void Pass(double seconds) { RunSeconds(seconds, 0.05); }

    Ref<Node> node = Node::Create("Mover");
    std::vector<std::string> notes;
};

TEST(Eases, FollowTheClassicFormulas) {
    const struct {
        Ease ease;
        float time, done;
    } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.75f, 0.875f},
                 {Ease::OutCubic, 0.5f, 0.875f},      {Ease::OutQuart, 0.5f, 0.9375f},
                 {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InSine, 0.5f, 0.29289f},
                 {Ease::OutBack, 0.5f, 1.08770f},     {Ease::OutElastic, 0.15f, 1.35355f},
                 {Ease::OutBounce, 0.2f, 0.3025f},    {Ease::OutBounce, 0.5f, 0.765625f},
                 {Ease::OutBounce, 0.8f, 0.94f},      {Ease::OutBounce, 0.95f, 0.98453f}};
    // The four OutBounce times fall on its four arcs; on the first, 7.5625 * 0.2 * 0.2 = 0.3025.
    // OutBack and OutElastic go past 1, so the result must not be clamped.
    for (const auto& [ease, time, done] : cases)
        EXPECT_NEAR(ApplyEase(ease, time), done, 1e-4f) << EnumName(ease);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween =
        Tweens::MoveLocal(node, Axis::X, 10.1f, 0.3f).After(0.2f).OnStart(Note("start")).Then(Note("end"));
    RunFrames(11);
    EXPECT_THAT(notes, IsEmpty());
    // Moved during the delay, so the tween must start from 2.1. Half way through its 0.3 s the
    // default ease is 0.75 done: 2.1 + 8 * 0.75 = 8.1. Y keeps its 7, as one axis is driven.
    node->SetLocalPosition({2.1f, 7, 0});
    RunFrames(10);
    EXPECT_NEAR(X(), 8.1f, 1e-3f);
    RunFrames(9);
    EXPECT_EQ(node->LocalPosition(), Vec3(10.1f, 7, 0));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_FALSE(tween);
}

TEST_F(Tweening, LoopsRestartOrGoBack) {
    SlideX(10, 1).Loops(2).Then(Note("restarted"));
    Pass(1.25);
    EXPECT_NEAR(X(), 2.5f, 1e-3f);
    Pass(0.75);
    // There and back count as two rounds: at 1.25 s the slide has come a quarter of the way back
    // from 20, and it ends where it began.
    SlideX(20, 1).YoYo(2).Then(Note("back"));
    Pass(1.25);
    EXPECT_NEAR(X(), 17.5f, 1e-3f);
    Pass(0.75);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("restarted", "back"));
}

TEST_F(Tweening, TurnsTakeTheShortWayAndSpinsTheirFullCirclesEveryTime) {
    node->SetLocalEuler({0, 350, 0});
    // From 350 to 10 the short way is 20 degrees and faces straight ahead at half time; the long
    // way would face backwards there.
    Tweens::TurnLocal(node, {0, 10, 0}, 1).Linear();
    Pass(0.5);
    EXPECT_NEAR(node->Forward().z, 1, 1e-4f);
    Pass(0.5);

    node->SetLocalEuler({0, 0, -1500});
    // The node already stands at this angle, but its start is read as 300, five full circles away.
    // Half way is -600; a start read as -1500 would not turn at all.
    Tweens::SpinLocal(node, {0, 0, -1500}, 1).Linear();
    Pass(0.5);
    EXPECT_NEAR(node->LocalEuler().z, (300 - 1500) / 2, 0.1f);
}

TEST_F(Tweening, APathPassesItsPointsAtAnEvenSpeed) {
    // The path is 4 long, so half the time gives X = 2. Equal time for each leg would give 1.
    Tweens::MoveAlong(node, {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, 1).Linear();
    Pass(0.5);
    EXPECT_NEAR(X(), 2, 0.02f);
    Pass(0.5);
    // The list leaves out the start: the path begins where the node stands, at 4, and its two legs
    // are equally long.
    Tweens::MoveAlong(node, {{5, 1, 0}, {6, 0, 0}}, 1).Linear();
    Pass(0.5);
    EXPECT_NEAR(glm::distance(node->Position(), Vec3(5, 1, 0)), 0, 1e-3f);
}

TEST_F(Tweening, ASequencePlacesItsSteps) {
    float joined = 0, inserted = 0;
    Sequence(node)
        .Wait(0.5f)
        .Append(SlideX(10, 1))
        .Join(Tweens::Value(node, 0, 2, 2, [&](float value) { joined = value; }).Linear())
        .Append(SlideX(0, 1).After(0.5f))
        .Insert(0, Tweens::Value(node, 0, 4, 4, [&](float value) { inserted = value; }).Linear())
        .Then(Note("end"));
    // The first slide and the joined value start at 0.5 s. The joined one lasts until 2.5 s, so
    // the second slide, with its own delay, runs from 3 to 4 s. The inserted value runs from 0
    // throughout.
    Pass(1);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_NEAR(joined, 0.5f, 1e-3f);
    EXPECT_NEAR(inserted, 1, 1e-3f);
    Pass(2.25);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
    Pass(0.75);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(Tweening, ALongFrameSkipsNoStepOfALoopingSequence) {
    const Action noteX = [this] { notes.push_back(fmt::format("{}", X())); };
    Sequence(node)
        .Call(noteX)
        .Append(SlideX(1, 0.1f))
        .Call(noteX)
        .Append(SlideX(2, 0.1f))
        .Loops(2)
        .Unscaled()
        .Then(noteX);
    // One frame of 5 s covers both rounds of 0.2 s. The second 0 shows that the node is put back
    // before the round is repeated.
    RunFrames(1, 5);
    EXPECT_THAT(notes, ElementsAre("0", "1", "0", "1", "2"));
}

TEST_F(Tweening, AYoYoSequenceUndoesItsStepsInReverse) {
    // Without a count it keeps going, 2 s each way. At 3.5 s the first slide is half undone, and
    // at 5.5 s the second is half done again.
    Sequence(node).Append(SlideX(10, 1)).Append(SlideX(30, 1)).YoYo();
    Pass(2.5);
    EXPECT_NEAR(X(), 20, 1e-2f);
    Pass(1);
    EXPECT_NEAR(X(), 5, 1e-2f);
    Pass(2);
    EXPECT_NEAR(X(), 20, 1e-2f);
}

TEST_F(Tweening, CanBePausedRestartedKilledAndCompleted) {
    const Tween tween = SlideX(10, 1).Kept().Then(Note("end"));
    Pass(0.5);
    tween.Pause();
    Pass(1);
    EXPECT_NEAR(X(), 5, 1e-3f);
    tween.Complete();
    // Works because the tween is Kept, and begins from the first start, 0, not from the 10 that it
    // had reached. The kill at 0.2 s leaves X at 2 and calls no second "end".
    tween.Restart();
    Pass(0.2);
    Tweens::KillOn(node);
    Pass(1);
    EXPECT_NEAR(X(), 2, 1e-3f);

    Sequence(nullptr).Append(SlideX(7, 1)).Call(Note("toast")).Named("Toast");
    Tweens::Wait(node, 1).Named("Money").Then(Note("money"));
    Tweens::KillNamed("Money");
    // Completing runs the remaining steps at once, slide and call alike, whereas the killed wait
    // never calls back.
    Tweens::CompleteNamed("Toast");
    EXPECT_EQ(X(), 7);
    Pass(2);
    EXPECT_THAT(notes, ElementsAre("end", "toast"));
}

TEST_F(Tweening, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Tweens::Wait(node, 0.1f).Then(Note("scaled"));
    Tweens::Wait(node, 0.1f).Unscaled().Then(Note("real"));
    Pass(1);
    EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(Tweening, EndsWithItsOwnerAndLetsGoOfItsCallbacks) {
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watch = held;
    // The callback now holds the sole strong reference, so watch expires only when the tween lets
    // go of it, even while the handle is in scope.
    const Tween tween = SlideX(10, 1).Then([this, held = std::move(held)] { notes.emplace_back("late"); });
    // The sequence has no owner, but its slide belongs to the node. Destroying the node silences
    // that step and its callback, and the steps after it still run.
    Sequence(nullptr).Append(SlideX(5, 1).Then(Note("nested"))).Call(Note("sequence goes on"));
    Pass(0.5);
    node->Destroy();
    Pass(1);
    tween.Restart();
    SlideX(1, 0.1f).Then(Note("born dead"));
    Pass(1);
    EXPECT_THAT(notes, ElementsAre("sequence goes on"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(Tweening, CallbacksMayKillRestartStartAndThrow) {
    Sequence killed(node);
    killed.Call([&] { killed.Kill(); }).Call(Note("after kill")).Then(Note("completed"));

    int rounds = 0;
    Tween again;
    // Declared before it is assigned, so that the callback can capture its own handle by reference
    // and restart it: two restarts make three rounds.
    again = Tweens::Wait(node, 0.1f).Then([&] {
        if (++rounds < 3) return again.Restart();
        // These start while another tween's callback is running, and must still finish, with X at
        // 1, although that callback then throws.
        for (int i = 0; i < 100; ++i) SlideX(1, 0.1f);
        throw std::runtime_error("clumsy");
    });
    Pass(1);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(X(), 1);
    EXPECT_THAT(notes, IsEmpty());
    ExpectFault("clumsy");
}

}  // namespace
}  // namespace pw
