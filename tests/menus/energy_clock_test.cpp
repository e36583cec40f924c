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
        const int64_t start = robot.options.engine.clock.value();
        robot.Store("strengthNumber", below);
        robot.Store("countdownStartTime", std::to_string(start));
        AwaitFirstScreen();
        OpenHome(6, 5);
        robot.Wait(kIntoThePeriod - static_cast<double>(WallClock::UnixMillis() - start) / 1000);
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

TEST_F(EnergyClockMoves, AfterRepeatedPutBacksThePointComesWhenThePeriodHasBeenPlayed) {
    constexpr int kMoves = 5;
    constexpr double kApart = 2;
    RunAPeriodFrom(0);
    for (int move = 0; move < kMoves; ++move) {
        robot.ShiftClock(-200);
        robot.Wait(kApart);
        ASSERT_EQ(Player().Strength(), 0) << move;
    }
    const double played = kIntoThePeriod + kMoves * kApart;
    robot.Wait(kPeriod - played - 1.5);
    EXPECT_EQ(Player().Strength(), 0);
    robot.Wait(3);
    EXPECT_EQ(Player().Strength(), 1);
}

}  // namespace
}  // namespace pw
