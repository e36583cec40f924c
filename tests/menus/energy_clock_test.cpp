#include "state/player/energy_clock.h"

#include <cmath>
#include <cstdint>

#include "engine/base/time.h"
#include "engine/storage/preferences.h"
#include "menus/dialogs/energy.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

constexpr double kPeriod = PlayerData::RecoveryTime * 60;
constexpr double kRefill = PlayerData::MaxStrength * kPeriod;  // the most that a wrong clock pays back
constexpr double kIntoThePeriod = 10;
constexpr double kTickAtTheLatest = 2;
constexpr double kDays = 86'400;
constexpr std::string_view kCountdown = "BG/TimeRoot/bg/TimeText";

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

    /// A stored time mark, or the end of time where there is none.
    int64_t Mark(std::string_view key) {
        const auto stored = robot.Stored(key);
        return stored ? std::stoll(std::get<std::string>(*stored)) : INT64_MAX;
    }

    /// Seconds from now by the clock of the running game to a stored time mark.
    double SecondsTo(std::string_view key) {
        return static_cast<double>(Mark(key) - WallClock::UnixMillis()) / 1000;
    }

    /// Checks that the next point comes that many seconds from now, and not before.
    void ExpectAPointIn(double seconds) {
        const int energy = Player().Strength();
        robot.Wait(seconds - kTickAtTheLatest);
        EXPECT_EQ(Player().Strength(), energy) << "early";
        robot.Wait(2 * kTickAtTheLatest);
        EXPECT_EQ(Player().Strength(), energy + 1) << "late";
    }

    /// The countdown as a label shows the seconds left.
    static std::string Shown(double secondsLeft) {
        return AddStrengthTime::GetMMSSString(static_cast<int>(std::ceil(secondsLeft)));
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
// shows beyond that, it counts. A put-back of more than a refill counts what lies beyond a refill, as any
// forward move does. Each case runs a while after its moves, and again after a relaunch.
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
        {"above full, forty minutes back and right again", max - 1, true, {-2400, 2400}},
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
// again from where it stood, while the game runs and across a quit. Meanwhile the countdown shows the real
// wait, and moves.
TEST_F(EnergyClockMoves, APutBackPeriodEndsWhenTheClockHasPassedWhereItStood) {
    RunAPeriodFrom(0);
    MoveTheClock(-100);
    RelaunchWithTheClockMoved(-100);
    for (int second = 0; second < 3; ++second) {
        const double left = kPeriod - SecondsSinceTheStart();
        EXPECT_GT(left, kPeriod);
        EXPECT_EQ(AddStrengthTime::Instance().Remaining(), Shown(left));
        EXPECT_EQ(robot.Text(kHome, kCountdown), Shown(left));
        robot.Wait(1);
    }
    robot.Wait(kPeriod - 1.5 - SecondsSinceTheStart());
    EXPECT_EQ(Player().Strength(), 0);
    robot.Wait(3);
    EXPECT_EQ(Player().Strength(), 1);
}

// A clock put back by days while the countdown runs brings the period down to a refill ahead of it; the
// countdown shows that wait, moves, and ends in a point.
TEST_F(EnergyClockMoves, APutBackOfDaysShowsAndEndsAWaitOfARefillAndAPeriod) {
    RunAPeriodFrom(3);
    robot.ShiftClock(-3 * kDays);
    robot.Wait(1);
    const std::string before = robot.Text(kHome, kCountdown);
    EXPECT_TRUE(before == Shown(kRefill + kPeriod) || before == Shown(kRefill + kPeriod - 1)) << before;
    robot.Wait(2);
    EXPECT_NE(robot.Text(kHome, kCountdown), before) << "the countdown moves";
    EXPECT_NEAR(SecondsTo("countdownReachedTime"), kRefill, 3) << "stored as the clock is seen behind";
    ExpectAPointIn(kRefill + kPeriod - 3);
}

// A forward move counts, and fills the energy; set right, the clock pays that back by a refill at most, and
// then counts again: today's points do not wait for the days that the clock was ahead.
TEST_F(EnergyClockMoves, AClockDaysAheadThenSetRightCostsAtMostARefill) {
    for (const bool relaunched : {false, true}) {
        SCOPED_TRACE(relaunched ? "set right between two launches" : "set right while the game runs");
        RunAPeriodFrom(3);
        RelaunchWithTheClockMoved(3 * kDays);
        robot.Wait(1);
        ASSERT_EQ(Player().Strength(), PlayerData::MaxStrength);
        if (relaunched)
            RelaunchWithTheClockMoved(-3 * kDays);
        else
            MoveTheClock(-3 * kDays);

        Player().SetStrength(2);
        EXPECT_LE(SecondsTo("countdownStartTime"), kRefill);
        ExpectAPointIn(kRefill + kPeriod);
        ExpectAPointIn(kPeriod);
    }
}

// A save can hold any mark. One at the end of time is brought down at launch to a refill ahead, and costs
// no more than that; a period's start there, the same. A mark ahead counts as a forward move, and fills.
TEST_F(EnergyClockMoves, AMarkAtTheEndOfTimeIsBroughtDownToARefillAhead) {
    const struct {
        std::string_view key;
        int energyAtLaunch;
    } cases[] = {{"countdownReachedTime", PlayerData::MaxStrength}, {"countdownStartTime", 3}};
    for (const auto& [key, energyAtLaunch] : cases) {
        SCOPED_TRACE(key);
        RunAPeriodFrom(3);
        robot.Quit();
        robot.Store(key, "253402300799999");  // the last millisecond of the year 9999
        AwaitFirstScreen();
        robot.Wait(1);
        EXPECT_EQ(Player().Strength(), energyAtLaunch);
        EXPECT_LE(SecondsTo(key), kRefill);
        EXPECT_GT(SecondsTo(key), kRefill - kTickAtTheLatest - 1) << "brought down as the game launched";

        Player().SetStrength(2);
        ExpectAPointIn(SecondsTo("countdownStartTime") + kPeriod);
        Relaunch();
        AwaitFirstScreen();
        ExpectAPointIn(SecondsTo("countdownStartTime") + kPeriod);
    }
}

// The countdown's seconds write nothing: an idle minute below full commits the save as often as one at full.
TEST_F(EnergyClockMoves, AnIdleMinuteWritesAsOftenBelowFullAsAtFull) {
    int writes[2] = {};
    for (const int energy : {PlayerData::MaxStrength, 3}) {
        RunAPeriodFrom(energy);
        const int before = Preferences::Writes();
        robot.Wait(60);
        writes[energy < PlayerData::MaxStrength] = Preferences::Writes() - before;
    }
    EXPECT_EQ(writes[1], writes[0]) << "below full, against at full";
}

// A game killed after some ticks has kept the mark of the moment it was last put aside, not of each second,
// and loses no point: the point comes as the period ends by the clock.
TEST_F(EnergyClockMoves, AKillAfterSomeTicksLosesNoPoint) {
    constexpr double kKilledAt = 200;  // seconds into the period
    constexpr double kPutAsideAt = 150;
    for (const bool putAside : {false, true}) {
        SCOPED_TRACE(putAside ? "the focus lost before" : "the focus kept");
        RunAPeriodFrom(3);
        const double kept =
            putAside ? kPutAsideAt : SecondsSinceTheStart();  // the quit's, as the child boots
        PlayAndKill([&] {
            AwaitFirstScreen();
            if (putAside) {
                robot.Wait(kPutAsideAt - SecondsSinceTheStart());
                robot.Focus(false);
            }
            robot.Wait(kKilledAt - SecondsSinceTheStart());
        });
        *robot.options.engine.clock = start_ + static_cast<int64_t>(kKilledAt * 1000);
        EXPECT_NEAR(static_cast<double>(Mark("countdownReachedTime") - start_) / 1000, kept, 1);

        AwaitFirstScreen();
        EXPECT_EQ(Player().Strength(), 3);
        ExpectAPointIn(kPeriod - SecondsSinceTheStart());
    }
}

}  // namespace
}  // namespace pw
