#include "state/player/energy_clock.h"
#include "engine/base/time.h"
#include "menus/dialogs/energy.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

constexpr double kPeriod = PlayerData::RecoveryTime * 60;
constexpr double kIntoThePeriod = 10;
constexpr double kTickAtTheLatest = 2;

/// The clock of a phone is moved, or wakes the game late, while the game runs on the home screen.
class EnergyClockMoves : public HomeTest {
protected:
    void SetUp() override { OpenHome(6, 5); }

    /// A launch with energy at `below` and a period that has just begun, run for a while.
    void RunAPeriodFrom(int below) {
        robot.Quit();
        start_ = robot.options.engine.clock.value();
        robot.Store("strengthNumber", below);
        robot.Store("countdownStartTime", std::to_string(start_));
        robot.Store("countdownReachedTime", std::nullopt);
        AwaitFirstScreen();
        OpenHome(6, 5);
        robot.Wait(kIntoThePeriod - SecondsSinceTheStart());
    }

    double SecondsSinceTheStart() const {
        return static_cast<double>(WallClock::UnixMillis() - start_) / 1000;
    }

    /// Quits, and launches again with the clock moved by that much in between.
    void RelaunchWithTheClockMoved(double seconds) {
        robot.Quit();
        *robot.options.engine.clock += static_cast<int64_t>(seconds * 1000);
        AwaitFirstScreen();
    }

    void Refill() {
        robot.Open(UIFormName::AddStrengthForm);
        robot.Wait(0.5);
        robot.Tap(UIFormName::AddStrengthForm, "Bg/WatchBtn");
        robot.Wait(1.5);
    }

    /// Moves the clock and lets the countdown's next tick notice.
    void MoveTheClock(double seconds) {
        robot.ShiftClock(seconds);
        robot.Wait(kTickAtTheLatest);
    }

    int64_t start_ = 0;  // of the period that RunAPeriodFrom began
};

// A put-back leaves the period with what it has counted; a move on completes the period by the clock, and
// the catch-up gives a point for each whole period after that: 610 s make two.
TEST_F(EnergyClockMoves, GiveNothingForAPutBackAddThePeriodsPointOnTopAndNeverLowerEnergy) {
    const int max = PlayerData::MaxStrength;
    const struct {
        std::string_view name;
        int from;
        int given;  // while the period runs: a refill through the energy dialog, or as a reward pays it
        double moved;
        int expected;
    } cases[] = {
        {"below, put back", 3, 0, -600, 3},
        {"below, put back an hour", 0, 0, -3600, 0},
        {"below, moved on", 3, 0, 610, 5},
        {"below, moved on past full", max - 1, 0, 3600, max},
        {"at full, moved on", max - 1, 1, 600, max + 1},
        {"at full, put back", max - 1, 1, -600, max},
        {"above, moved on", max - 1, kRefillEnergy, 600, max + kRefillEnergy},
        {"above, put back", max - 1, kRefillEnergy, -600, max - 1 + kRefillEnergy},
    };
    for (const auto& [name, from, given, moved, expected] : cases) {
        SCOPED_TRACE(name);
        RunAPeriodFrom(from);
        if (given == kRefillEnergy)
            Refill();
        else if (given > 0)
            Player().SetStrength(Player().Strength() + given);
        ASSERT_EQ(Player().Strength(), from + given);

        MoveTheClock(moved);
        EXPECT_EQ(Player().Strength(), expected);
        Relaunch();
        AwaitFirstScreen();
        EXPECT_EQ(Player().Strength(), expected) << "after a relaunch";
    }
}

// The time between a put-back and the clock's return to where it stood was lived already; what the clock
// shows beyond that, it counts. Each case runs a while after its moves, and again after a relaunch.
TEST_F(EnergyClockMoves, CountOnlyTheTimeBeyondTheLatestCountedWhenTheClockIsPutBackAndSetRight) {
    const int max = PlayerData::MaxStrength;
    const struct {
        std::string_view name;
        int from;
        bool refilled;
        std::vector<double> moves;
    } cases[] = {
        {"back and right again", 3, false, {-600, 600}},
        {"five times back, then right at once", 3, false, {-290, -290, -290, -290, -290, 1450}},
        {"above full, an hour back and right again", max - 1, true, {-3600, 3600}},
    };
    for (const auto& [name, from, refilled, moves] : cases) {
        SCOPED_TRACE(name);
        RunAPeriodFrom(from);
        if (refilled) Refill();
        const int energy = Player().Strength();
        for (const double move : moves) MoveTheClock(move);
        robot.Wait(5);
        EXPECT_EQ(Player().Strength(), energy);
        Relaunch();
        AwaitFirstScreen();
        EXPECT_EQ(Player().Strength(), energy) << "after a relaunch";
    }
}

// A put-back between two runs is the same, whether once or in steps that each lose less than a period.
TEST_F(EnergyClockMoves, GiveNothingForAClockPutBackWhileTheGameWasClosed) {
    const struct {
        std::string_view name;
        int from;
        double putBack;
        int launches;
        double played;  // in each launch
    } cases[] = {
        {"ten minutes", 3, 600, 1, 5},
        {"an hour", 3, 3600, 1, 5},
        {"six times a little less than a period", 0, 290, 6, 12},
    };
    for (const auto& [name, from, putBack, launches, played] : cases) {
        SCOPED_TRACE(name);
        RunAPeriodFrom(from);
        for (int launch = 0; launch < launches; ++launch) {
            RelaunchWithTheClockMoved(-putBack);
            robot.Wait(played);
            EXPECT_EQ(Player().Strength(), from) << "launch " << launch;
        }
    }
}

// The period ends as the clock reaches its end, as it would have without the put-backs: the clock counts
// again from where it stood, while the game runs and across a quit, and the countdown shows that.
TEST_F(EnergyClockMoves, APutBackPeriodEndsWhenTheClockHasPassedWhereItStood) {
    RunAPeriodFrom(0);
    MoveTheClock(-100);
    RelaunchWithTheClockMoved(-100);
    const std::string shown = AddStrengthTime::Instance().Remaining();
    robot.Wait(3);
    EXPECT_EQ(AddStrengthTime::Instance().Remaining(), shown) << "the countdown waits for the clock";
    robot.Wait(kPeriod - 1.5 - SecondsSinceTheStart());
    EXPECT_EQ(Player().Strength(), 0);
    robot.Wait(3);
    EXPECT_EQ(Player().Strength(), 1);
}

}  // namespace
}  // namespace pw
