/*
 * Taps through the chest form with a robot and follows the reward on its way to the cash-out
 * balance. The open button leads to a reward from the server, which shows first in AddUpBonus and
 * later in Bonus. The first chest is free, and the next hangs on how its advertisement ends. The
 * other tests break this path off by the refusal button, a failing server or a form closed too
 * early.
 */
#include "engine/base/time.h"
#include "state/cashout/cash_out_data.h"
#include "state/rewards/player_data_manager.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

constexpr std::string_view kTwin = CashOutFormPath::OpenChestForm;

/// The stand-in's first chest holds 60 coins, and its second 24.
class ChestTwin : public HomeTest {
protected:
    void SetUp() override { OpenHome(4, 4); }

    /// Waits for the click debounce first.
    void TapOpen() {
        robot.Wait(1.1);
        robot.Tap(kTwin, "OpenBtn");
        robot.Wait(0.2);
    }

    void OpenFirstChest() {
        robot.Open(kTwin);
        TapOpen();
        ASSERT_TRUE(Closes());
    }

    bool OffersNoThanks() { return robot.Sees(kTwin, "NoThanks"); }
    bool Closes() {
        return robot.RunUntil([&] { return !robot.Sees(kTwin); }, 5);
    }
    static CashOutData& Cash() { return CashOutData::Instance(); }
};

TEST_F(ChestTwin, IsFreeForANewcomerAndThenAsksForAnAdvertisementEvenWhileTheyAreOff) {
    robot.Open(kTwin);
    TapOpen();
    EXPECT_EQ(robot.Text(kTwin, "RewardNum"), "+60");
    EXPECT_EQ(Cash().AddUpBonus(), 60);
    EXPECT_EQ(Cash().Bonus(), 0);
    robot.Wait(1);
    EXPECT_FALSE(OffersNoThanks());
    EXPECT_TRUE(Closes());
    EXPECT_EQ(Cash().Bonus(), 60);
    EXPECT_EQ(Reports("show_newplayer_chest"), 1);
    EXPECT_EQ(Reports("click_chest_ad"), 0);

    *PlayerDataManger::useSuperSdk = false;
    robot.Open(kTwin);
    robot.Sdk().SetAdMode(AdMode::Skip);
    TapOpen();
    // The skipped advertisement paid nothing, so this is still the first chest's 60.
    EXPECT_EQ(Cash().AddUpBonus(), 60);
    robot.Sdk().SetAdMode(AdMode::Reward);
    TapOpen();
    EXPECT_TRUE(Closes());
    // 60 from the free chest and 24 from the second make 84. Both later taps count as clicks on
    // the advertisement, but ShowChestAdTimes leaves out the skipped one.
    EXPECT_EQ(Cash().Bonus(), 84);
    EXPECT_EQ(Cash().ShowChestAdTimes(), 1);
    EXPECT_EQ(Reports("click_chest_ad"), 2);
    EXPECT_EQ(Reports("get_chest_reward"), 2);
}

TEST_F(ChestTwin, NoThanksComesOnRealTimeAndPaysNothing) {
    OpenFirstChest();
    // With scaled time at a standstill, a button that still turns up must be counting real
    // seconds: not there at 1.7, there by 2.2.
    Time::SetScale(0);
    robot.Open(kTwin);
    robot.Wait(1.7);
    EXPECT_FALSE(OffersNoThanks());
    robot.Wait(0.5);
    robot.Tap(kTwin, "NoThanks");
    EXPECT_TRUE(Closes());
    EXPECT_EQ(Cash().Bonus(), 60);
    EXPECT_EQ(Reports("click_chest_nothanks"), 1);
}

TEST_F(ChestTwin, ANewcomerCanLeaveWhenTheServerFails) {
    for (const char* operation : {"", "calRewards"}) {
        server.Refuse(operation);
        robot.Open(kTwin);
        TapOpen();
        robot.Tap(kTwin, "NoThanks");
        EXPECT_TRUE(Closes()) << operation;
        server.Serve();
    }
}

TEST_F(ChestTwin, ClosedHalfWayItLeavesNoRewardForTheNext) {
    robot.Open(kTwin);
    TapOpen();
    ASSERT_TRUE(robot.RunUntil([] { return Cash().Bonus() == 60; }));
    CloseForm(kTwin);
    robot.RunFrames(2);
    EXPECT_FALSE(Cash().withdrawRewardDTO);

    robot.Open(kTwin);
    // The answer comes after the form has closed. It must neither store a reward for the next
    // chest nor leave the loading screen standing.
    server.Hold("calRewards");
    TapOpen();
    CloseForm(kTwin);
    server.Serve();
    robot.Wait(0.2);
    EXPECT_FALSE(Cash().withdrawRewardDTO);
    EXPECT_FALSE(robot.Sees(CashOutFormPath::NetLoading));
}

TEST_F(ChestTwin, ClosedDuringItsAdvertisementItAsksTheServerNothing) {
    OpenFirstChest();
    robot.Open(kTwin);
    robot.Sdk().SetAdMode(AdMode::Show);
    TapOpen();
    CloseForm(kTwin);
    robot.Wait(4);
    robot.Tap("Standin/RewardedAd", "Bg/Done/Continue");
    robot.Wait(0.5);
    EXPECT_EQ(Reports("chest_ad_success"), 1);
    // The one chest is the free one from OpenFirstChest; the watched advertisement adds no second.
    EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).chests, 1);
}

}  // namespace
}  // namespace pw
