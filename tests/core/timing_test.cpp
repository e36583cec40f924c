/*
 * Checks the timer manager, the update hub, the main thread queue and the time-out helper against
 * a count of frames. Tick runs engine frames and then the timers, while Step feeds seconds
 * straight to the hub. Handlers note the current frame number in firedAt, and the tests compare
 * that list with the frames worked out by hand. The last test feeds both queues from other
 * threads.
 */
#include <thread>

#include "core/timing/main_thread_handler.h"
#include "core/timing/time_out.h"
#include "core/timing/timer_manager.h"
#include "core/timing/update_manager.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::ElementsAre;

class Timing : public EngineTest {
protected:
    void Tick(int frames, double length = kFrame) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, length);
            // The count goes up after the engine frame and before the timers. A timer that fires
            // in the first tick notes 1, but an action run inside that engine frame notes 0.
            ++frame;
            timers.Update();
        }
    }

    void Step(int steps, float seconds) {
        for (int i = 0; i < steps; ++i) {
            ++frame;
            hub.Update(seconds);
        }
    }

    CTimerManager timers;
    UpdateManager hub;
    int frame = 0;
    std::vector<int> firedAt;
    // Removal goes by an equal handler, so the tests pass these stored objects and not a fresh
    // lambda each time.
    const Action note = [this] { firedAt.push_back(frame); };
    const CTimer::Handler onTimer = [this](int) { note(); };
    const EventHandler onCall = [this](const std::any&) { note(); };
};
using TimingThreaded = Timing;

TEST_F(Timing, ATimerDropsItsOvershootAndLeavesTwoTicksAfterItsLastFiring) {
    constexpr double kSixteenMillis = 0.016;
    EXPECT_EQ(timers.AddTimer(1000, 2, onTimer), 1);
    Tick(127, kSixteenMillis);
    // 63 ticks of 16 ms make 1008 ms. The extra 8 ms are dropped, so the second firing needs 63
    // ticks more. Were they carried over, it would come at tick 125.
    EXPECT_THAT(firedAt, ElementsAre(63, 126));
    EXPECT_EQ(timers.GetLeftTime(1), 1);
    Tick(1, kSixteenMillis);
    // The timer is still known one tick after its last firing and gone after two, when -1 is the
    // answer. Its number is not used again: the next timer gets 2.
    EXPECT_EQ(timers.GetLeftTime(1), -1);
    EXPECT_EQ(timers.AddTimer(1000, 0, onTimer), 2);
}

TEST_F(Timing, ATimerCountsWholeMillisecondsWhileItRuns) {
    const int timer = timers.AddTimer(1000, 0, onTimer);
    const int synced = timers.AddTimer(1000, 0, onTimer, true);
    Tick(1, 0.0159);
    EXPECT_EQ(timers.GetTimerCurrent(timer), 15);
    Tick(1, 0.0159);
    timers.PauseTimer(timer);
    Tick(2);
    // Setting the total that the timer already has leaves its count alone, as the 31 below shows.
    timers.ResetTimerTotalTime(timer, 1000);
    // Timers added with true as the last argument advance through UpdateLogic and not through
    // Update, so the four ticks so far gave this one nothing.
    timers.UpdateLogic(7);
    EXPECT_EQ(timers.GetTimerCurrent(timer), 31);  // 15.9 ms twice
    EXPECT_EQ(timers.GetTimerCurrent(synced), 7);

    timers.ResumeTimer(timer);
    // A new total starts the count from zero, so the timer fires on the third tick from here,
    // frame 7. With the old 31 ms kept, it would fire on frame 5.
    timers.ResetTimerTotalTime(timer, 40);
    Tick(3);
    // Removes by handler, not by number. Otherwise the 40 ms timer would fire again within the
    // next nine ticks.
    timers.RemoveTimer(onTimer);
    Tick(9);
    EXPECT_THAT(firedAt, ElementsAre(7));
}

TEST_F(Timing, TimersKeepTimeAtAnyFrameRate) {
    for (const int framesASecond : {30, 60, 90, 144, 1000 / 7}) {
        const int timer = timers.AddTimer(1'000'000, 1, onTimer);
        for (int seconds = 1; seconds <= 3; ++seconds) {
            // At 30 frames a second a frame is 33.33 ms. Cutting each to 33 would give 990 after a
            // second, so the fractions must be carried from frame to frame.
            Tick(framesASecond, 1.0 / framesASecond);
            EXPECT_EQ(timers.GetTimerCurrent(timer), seconds * 1000) << framesASecond;
        }
        timers.RemoveTimer(timer);
    }
}

// A second is a whole number of these frames, so a firing has no overshoot to drop, and the fractions of a
// millisecond that the frames leave over must make up the rest.
TEST_F(Timing, ARepeatingSecondTimerFiresOnceASecondAtCommonFrameRates) {
    constexpr int kSeconds = 60;
    for (const int framesASecond : {30, 60, 90, 144}) {
        firedAt.clear();
        frame = 0;
        const int timer = timers.AddTimer(1000, 0, onTimer);
        Tick(kSeconds * framesASecond, 1.0 / framesASecond);
        std::vector<int> everySecond;
        // At 30 frames a second the expected frames are 30, 60 and so on up to 1800.
        for (int second = 1; second <= kSeconds; ++second) everySecond.push_back(second * framesASecond);
        EXPECT_EQ(firedAt, everySecond) << framesASecond;
        timers.RemoveTimer(timer);
    }
}

TEST_F(Timing, TimerHandlersMayAddRemoveAndThrow) {
    timers.AddTimer(1, 0, [&](int self) {
        // The handler removes itself and its neighbour, which has the next number and has yet to
        // fire in this pass. The 16 ms timer it adds is still reached by the same pass, so the one
        // firing noted is frame 1. The exception becomes a fault and does not end the pass.
        timers.RemoveTimer(self);
        timers.RemoveTimer(self + 1);
        timers.AddTimer(16, 1, onTimer);
        throw std::runtime_error("in a handler");
    });
    timers.AddTimer(1, 0, onTimer);
    Tick(3);
    EXPECT_THAT(firedAt, ElementsAre(1));
    ExpectFault("in a handler");

    timers.AddTimer(1, 0, [&](int) { timers.RemoveAllTimer(); });
    timers.AddTimer(1, 0, onTimer);
    Tick(2);
    EXPECT_THAT(firedAt, ElementsAre(1));
}

TEST_F(Timing, HubTimersCarryTheirOvershoot) {
    const struct {
        // Steps of 0.75 s against a period of 1 s reach 1.5 at step 2 and carry 0.5, reach 1.25 at
        // step 3 and carry 0.25, and reach exactly 1 at step 4, so the next firing is step 6.
        // Repeats of 0 and -2 fire once, and -1 goes on without end.
        int repeats;
        std::vector<int> steps;
    } cases[] = {{3, {2, 3, 4}}, {0, {2}}, {-2, {2}}, {-1, {2, 3, 4, 6}}};
    for (const auto& [repeats, steps] : cases) {
        frame = 0;
        hub.AddTimerHandler(note, 1, repeats);
        Step(6, 0.75f);
        hub.RemoveTimerHandler(note);
        EXPECT_EQ(std::exchange(firedAt, {}), steps) << repeats;
    }
}

TEST_F(Timing, ADelayedCallRunsOnceUnlessAnEqualHandlerIsRemoved) {
    hub.DelayCallNextFrame([](const std::any&) { throw std::runtime_error("in a call"); });
    hub.DelayCall(onCall, 0.5f, 1);
    hub.DelayCall(onCall, 2, 2);
    hub.DelayCall(onCall, 3, 3);
    Step(5, 0.2f);
    // One removal takes both waiting calls, though their delays and last arguments differ. The 0.5
    // s call has already run, on step 3 at 0.6 s.
    hub.RemoveDelayCall(onCall);
    Step(20, 0.2f);
    EXPECT_THAT(firedAt, ElementsAre(3));
    ExpectFault("in a call");
}

TEST_F(Timing, WhatADelayedCallChangesCountsFromTheNextStep) {
    hub.DelayCallNextFrame([&](const std::any&) {
        // The call queued below is already due in this step, so the removal comes too late for it
        // and it notes 1. The one added here waits for step 2.
        hub.RemoveDelayCall(onCall);
        hub.DelayCallNextFrame(onCall);
    });
    hub.DelayCallNextFrame(onCall);
    Step(3, 0.1f);
    EXPECT_THAT(firedAt, ElementsAre(1, 2));
}

TEST_F(Timing, AFailingActionLeavesTheRestOfTheQueueForTheNextFrame) {
    const Ref<Node> first = Node::Create("First"), second = Node::Create("Second");
    first->Add<MainThreadHandler>();
    second->Add<MainThreadHandler>();

    MainThreadHandler::Enqueue([] { throw std::runtime_error("in an action"); });
    MainThreadHandler::Enqueue([&] { MainThreadHandler::Enqueue(note); });
    // The first tick ends at the exception. In the second, the waiting action queues the note,
    // which runs in that same frame, before Tick raises the count from 1.
    Tick(3);
    EXPECT_THAT(firedAt, ElementsAre(1));
    ExpectFault("in an action");
    // A second handler takes its whole node down with it.
    EXPECT_FALSE(second);
    EXPECT_EQ(&MainThreadHandler::Instance().GetNode(), first.Get());
}

TEST_F(Timing, ATimeOutRunsAfterWholeSecondsUnlessItsNodeWasHidden) {
    const Ref<Node> shown = Node::Create("Shown"), hidden = Node::Create("Hidden");
    for (const Ref<Node>& node : {shown, hidden})
        TimeOutDealwith().TimeDealWith(*node->Add<Component>(), note, 8999);
    hidden->SetActive(false);
    RunSeconds(7.9);
    // Showing the node again does not revive its time-out, so one call is noted and not two.
    hidden->SetActive(true);
    EXPECT_EQ(firedAt.size(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(firedAt.size(), 1);
}

TEST_F(TimingThreaded, WorkFromOtherThreadsRunsOnceOnTheMainThread) {
    Node::Create("Handler")->Add<MainThreadHandler>();
    std::vector<std::thread::id> ranOn;
    // Takes any arguments, because one queue calls it with none and the other with a value. It
    // needs no lock as long as both queues run it on the main thread, which is what the test
    // proves.
    const auto record = [&](auto&&...) { ranOn.push_back(std::this_thread::get_id()); };
    const auto runFrame = [&] {
        RunFrames(1);
        UpdateManager::GetInstance().Update(kFrame);
    };

    std::vector<std::jthread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&] {
            for (int call = 0; call < 100; ++call) {
                MainThreadHandler::Enqueue(record);
                UpdateManager::GetInstance().DelayCallNextFrame(record);
            }
        });
    for (int i = 0; i < 50; ++i) runFrame();
    // Joins the workers, so the frame after it finds all that is left in the queues: 4 workers,
    // 100 rounds and 2 calls make 800.
    workers.clear();
    runFrame();
    EXPECT_EQ(ranOn, std::vector(800, std::this_thread::get_id()));
}

}  // namespace
}  // namespace pw
