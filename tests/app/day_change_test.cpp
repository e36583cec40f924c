#include "engine/data/date_time.h"
#include "state/player/key_names.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"
#include "support/game/game_test.h"

namespace pw {
namespace {

constexpr double kDay = 24 * 3600;  // seconds

/// A game that is left running over midnight.
class DayChange : public GameTest {
protected:
    /// The grants left today, over all reward tiers.
    static int DayLimitsLeft() {
        int left = 0;
        for (const RewardTier& tier : PlayerDataManger::Instance().userRewardConfigDTO.value().configList)
            left += tier->dayLimit;
        return left;
    }

    /// Takes a tier and grants it, as a level's end does.
    static RewardTier Grant() {
        const RewardTier tier =
            PlayerDataManger::Instance().GetLeveEndRewardConfig(KeyName::finished_level_gold_coin);
        LoadConigDataMrg::GetRewardSucess(tier);
        return tier;
    }
};

TEST_F(DayChange, RestoresTheDailyLimitsOnceAsThatDaysLaunchWould) {
    StartAtLevel(5);
    const int fresh = DayLimitsLeft();
    const RewardTier held = Grant();
    const int heldLimit = held->dayLimit;
    Grant();
    ASSERT_EQ(DayLimitsLeft(), fresh - 2);

    const DateTime local = DateTime::Now();
    const double sinceMidnight =
        local.hour * 3600 + local.minute * 60 + local.second + local.millisecond / 1000.0;
    robot.ShiftClock(kDay - sinceMidnight - 2);
    robot.Wait(1.5);
    EXPECT_EQ(DayLimitsLeft(), fresh - 2);
    robot.Wait(2);
    EXPECT_EQ(DayLimitsLeft(), fresh);
    EXPECT_EQ(held->dayLimit, heldLimit + 1);  // a screen may hold a tier that it is about to grant

    Grant();
    robot.Wait(5);
    EXPECT_EQ(DayLimitsLeft(), fresh - 1);
    Relaunch();
    AwaitFirstScreen();
    EXPECT_EQ(DayLimitsLeft(), fresh - 1);

    robot.ShiftClock(kDay);
    robot.Wait(1.5);
    EXPECT_EQ(DayLimitsLeft(), fresh);
}

}  // namespace
}  // namespace pw
