/*
 * Plays the game at several frame rates and measures when timed events happen. Each test sets the
 * rate and the save through LaunchAt, adds its own stored values, and only then waits for the
 * first screen. Energy is timed by the wall clock in seconds, while the end of a level is counted
 * in frames and compared with the rate.
 */
#include <fmt/format.h>

#include "engine/base/time.h"
#include "state/player/player_data.h"
#include "support/game/game_test.h"

namespace pw {
namespace {

constexpr int kRates[] = {30, 60, 90, 144};  // frames a second

/// Clocks that count in frames must keep true time at the rates that players' screens run at.
class FrameRates : public GameTest {
protected:
    static PlayerData& Player() { return PlayerData::Intance(); }

    /// Quits whatever ran before, and launches at this rate.
    void LaunchAt(int rate) {
        robot.Quit();
        robot.SetFrameRate(rate);
        SaveAtLevel(4);
        robot.Store("strengthInit", 1);
    }
};

/// One rate a case, so that the long runs go side by side.
class EnergyAtFrameRate : public FrameRates, public testing::WithParamInterface<int> {};

TEST_P(EnergyAtFrameRate, RisesAtEachFiveMinuteMarkWhateverHappensBetween) {
    constexpr double kPeriod = PlayerData::RecoveryTime * 60;
    constexpr int kMarks = 4;
    constexpr int kEnergy = 3;
    const int rate = GetParam();
    for (const bool relaunch : {false, true}) {
        SCOPED_TRACE(fmt::format("{} a second{}", rate, relaunch ? ", relaunched" : ""));
        LaunchAt(rate);
        const int64_t start = robot.options.engine.clock.value();
        robot.Store("strengthNumber", kEnergy);
        robot.Store("countdownStartTime", std::to_string(start));
        AwaitFirstScreen();

        const auto since = [start] { return (WallClock::UnixMillis() - start) / 1000.0; };
        std::vector<double> rises;
        bool relaunched = false;
        // With five minutes a period the marks fall at 300, 600, 900 and 1200 seconds. The
        // relaunch comes after 450, between two marks, and the loop ends at 1225, too early for a
        // fifth rise.
        while (since() < kMarks * kPeriod + kPeriod / 12) {
            const int energy = Player().Strength();
            robot.RunFrames(1);
            // Energy is read just before the frame and again after it, so a rise gets the time of
            // its own frame. One that came during the relaunch below would be missing from the
            // list.
            if (Player().Strength() != energy) rises.push_back(since());
            if (relaunch && !relaunched && since() > 1.5 * kPeriod) {
                relaunched = true;
                Relaunch();
                AwaitFirstScreen();
            }
        }
        // Stops at a wrong count, since the loop below indexes one rise for each mark.
        ASSERT_EQ(rises.size(), kMarks);
        for (int mark = 1; mark <= kMarks; ++mark) {
            EXPECT_GE(rises[mark - 1], mark * kPeriod) << mark;
            EXPECT_LT(rises[mark - 1], mark * kPeriod + 1) << mark;
        }
        EXPECT_EQ(Player().Strength(), kEnergy + kMarks);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, EnergyAtFrameRate, testing::ValuesIn(kRates));

TEST_F(FrameRates, ALevelEndsHalfASecondAfterTheCarArrives) {
    constexpr double kLevelEnd = 0.5;  // seconds
    for (const int rate : kRates) {
        SCOPED_TRACE(fmt::format("{} a second", rate));
        LaunchAt(rate);
        robot.Store("strengthNumber", PlayerData::MaxStrength);
        AwaitFirstScreen();
        robot.ReachTurn();
        const int level = Player().GameLevel();
        robot.CrossTo(Player().LevelSpwanMountainNumber);

        const int64_t arrived = Time::FrameCount();
        ASSERT_TRUE(robot.RunUntil([&] { return Player().GameLevel() > level; }));
        // Half a second is 15 frames at 30 a second and 72 at 144, give or take one.
        EXPECT_NEAR(Time::FrameCount() - arrived, kLevelEnd * rate, 1);
    }
}

}  // namespace
}  // namespace pw
