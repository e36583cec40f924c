#include <fmt/format.h>

#include "assets/texts/res_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/label.h"
#include "page_fixture.h"
#include "prize/phone/wheel/wheel_rules.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

class PrizeWheel : public PhonePageTest {
protected:
    /// Spins until the result shows, and counts the steps by their clicks.
    int Spin() {
        TapLater(OnPage(kSpinButton));
        robot.Until(kResult);
        // Taking the played clips also clears them, so the count covers this spin alone: a spin of
        // 31 steps is followed by one of 18.
        return static_cast<int>(std::ranges::count(Audio::TakePlayed(), "Musice/dian", &Audio::Played::clip));
    }

    /// The picture and the label of each slot that is lit.
    std::string Lit() {
        // All lit slots are joined, so a second one lit by mistake would lengthen the text and
        // fail the comparison.
        std::string lit;
        for (int index = 0; index < kWheelSlots; ++index) {
            const std::string slot = OnPage(fmt::format("ChoujiangBg/RewardItems/#{}/", index));
            if (robot.Sees(slot + "zhong")) lit += SpriteAt(slot + "Icon") + " " + robot.Text(slot + "Text");
        }
        return lit;
    }

    // Spins count from 1 and tiers from 0. The tier is changed in place, so this must run before
    // the spin that draws it; zero for both kinds makes it pay energy.
    static void Script(int spin, int phone, int earphones) {
        const auto& tier = PlayerDataManger::Instance().RewardMap.at("lottery_wheel_70_less_1").at(spin - 1);
        tier->phoneFragment = phone;
        tier->giftFragment = earphones;
    }
};

TEST_F(PrizeWheel, StopsOnWhatItPays) {
    // The wheel goes on from the slot where it last stopped, so the steps depend on the order of
    // the rows. 23 steps lead once to two earphone pieces and once to one phone piece. Moving or
    // adding a row changes the steps of those after it.
    const struct {
        int phone, earphones, steps;
        std::string lit, message, picture;
    } spins[] = {
        {2, 0, 17, "phone_piece Phone piece\n<size=32>x2</size>", "Phone piece x2", "pianGet"},
        {0, 0, 31, "heard Energy x1", "Energy x1", "heard"},
        {0, 4, 18, "earphone_piece Earphone piece\n<size=32>x4</size>", "Earphone piece x4", "pian5"},
        {10, 0, 27, "phone_piece Phone piece\n<size=32>x10</size>", "Phone piece x10", "pianGet"},
        {0, 2, 23, "earphone_piece Earphone piece\n<size=32>x2</size>", "Earphone piece x2", "pian5"},
        {1, 0, 23, "phone_piece Phone piece\n<size=32>x1</size>", "Phone piece x1", "pianGet"},
        {0, 1, 27, "earphone_piece Earphone piece\n<size=32>x1</size>", "Earphone piece x1", "pian5"}};
    robot.Store("LotteryNumber", 7);
    OpenPage();
    const int energy = PlayerData::Intance().Strength();
    int number = 0, phone = 0, earphones = 0;
    for (const auto& spin : spins) {
        SCOPED_TRACE(spin.message);
        Script(++number, spin.phone, spin.earphones);
        EXPECT_EQ(Spin(), spin.steps);
        EXPECT_EQ(Lit(), spin.lit);
        EXPECT_EQ(robot.Text(kResult, "Bg/libaoText"), spin.message);
        EXPECT_EQ(SpriteAt(Robot::Join(kResult, "Bg/rewardType")), spin.picture);
        Acknowledge();
        // The running totals are raised inside the checks, which evaluate their arguments once.
        // They end at 2 + 10 + 1 = 13 phone pieces and 4 + 2 + 1 = 7 earphone pieces.
        EXPECT_EQ(Saved("AllphoneFragment"), phone += spin.phone);
        EXPECT_EQ(Saved("AllgiftFragment"), earphones += spin.earphones);
    }
    EXPECT_EQ(PlayerData::Intance().Strength(), energy + 1);
    EXPECT_EQ(robot.Text(OnPage("MyArewd/Arewd1/jingduBg/Text")), "13/100");
    // The seven chances are used up, so the button now offers an advertisement.
    EXPECT_TRUE(robot.Sees(OnPage(kSpinButton) + "/wath"));
}

TEST_F(PrizeWheel, EveryShippedTierHasASlot) {
    AwaitFirstScreen();
    for (const char* scene : {"lottery_wheel_70_less_1", "lottery_wheel_70_greater_1"})
        for (const RewardTier& tier : PlayerDataManger::Instance().RewardMap.at(scene))
            EXPECT_NE(OutcomeOf(tier).slotValue, 0) << scene << " " << tier->stage;
}

TEST_F(PrizeWheel, ACountWithoutASlotStillPaysAndAReachedCapDoesNot) {
    robot.Store("LotteryNumber", 2);
    robot.Store("AllgiftFragment", 994);
    OpenPage();
    // No slot shows three pieces, so the wheel stops on energy but still pays them: 994 + 3 = 997.
    // Four more would make 1001, past the cap, so the second spin really pays energy and the total
    // stays.
    Script(1, 0, 3);
    Script(2, 0, 4);
    for (const char* message : {"Earphone piece x3", "Energy x1"}) {
        Spin();
        EXPECT_EQ(Lit(), "heard Energy x1");
        EXPECT_EQ(robot.Text(kResult, "Bg/libaoText"), message);
        EXPECT_EQ(Saved("AllgiftFragment"), 997);
        Acknowledge();
    }
}

TEST_F(PrizeWheel, OneChancePaysOnceThoughTheGameQuitsWithTheResultShowing) {
    robot.Store("LotteryNumber", 1);
    OpenPage();
    Script(1, 10, 0);
    Spin();
    // The pieces are saved while the result still shows. Quitting there must neither lose them,
    // pay them again nor return the chance.
    EXPECT_EQ(Saved("AllphoneFragment"), 10);
    Relaunch();
    EXPECT_EQ(Saved("LotteryNumber"), 0);
    EXPECT_EQ(Saved("AllphoneFragment"), 10);
    EXPECT_EQ(Saved("Had_lottery_All"), 1);
}

TEST_F(PrizeWheel, HoldsThePageUntilTheResultIsAcknowledgedAndSpendsTheChanceWithItsPieces) {
    robot.Store("LotteryNumber", 2);
    OpenPage();
    robot.Tap(OnPage(kSpinButton));
    EXPECT_TRUE(WasReported("click_lottery_start"));
    // While the wheel turns, a second spin, the close button and the back key must all be ignored.
    TapLater(OnPage(kSpinButton));
    robot.Tap(OnPage("Close"));
    EXPECT_FALSE(GoBack());
    robot.Until(kResult);
    EXPECT_FALSE(GoBack());
    // One chance of two is gone before the acknowledgement, which then takes no other.
    EXPECT_EQ(Saved("LotteryNumber"), 1);

    Acknowledge();
    EXPECT_EQ(Saved("LotteryNumber"), 1);
    EXPECT_EQ(Saved("Had_lottery_All"), 1);
    EXPECT_EQ(robot.Text(OnPage(kSpinButton) + "/Text"), "Spins <color=#FDF634>x1</color>");
    EXPECT_TRUE(GoBack());
}

TEST_F(PrizeWheel, DrawsFromTheBagAfterSpin110) {
    robot.Store("LotteryNumber", 2);
    robot.Store("Had_lottery_All", 109);
    OpenPage();
    Spin();
    // This is spin 110, still paid from the tiers, and the bag has not been made yet. The next
    // spin takes its first ticket.
    EXPECT_EQ(robot.Text(kResult, "Bg/libaoText"), "Phone piece x10");
    EXPECT_FALSE(PhoneModuieData::Instance().PhoneRandom);
    Acknowledge();

    Spin();
    EXPECT_EQ(Saved("Had_lottery_All"), 111);
    // Spin 110 paid phone pieces, so any earphone pieces come from the ticket of spin 111. With
    // the 99 drawn below that empties a bag of 100, which holds exactly 10 winning tickets; no
    // tolerance is needed.
    int wins = Saved("AllgiftFragment") > 0;
    for (int ticket = 1; ticket < 100; ++ticket)
        wins += OutcomeOf(DrawPhonePrize()).prize == PhonePrize::Earphones;
    EXPECT_EQ(wins, 10);
}

TEST_F(PrizeWheel, OnlyAWatchedAdvertisementGivesAChance) {
    OpenPage();
    robot.Sdk().SetAdMode(AdMode::Show);
    robot.Tap(OnPage(kSpinButton));
    robot.Until("Standin/RewardedAd");
    robot.Wait(0.2);
    EXPECT_FALSE(GoBack()) << "the key closes the advertisement alone";
    robot.Wait(0.5);
    EXPECT_EQ(Saved("LotteryNumber"), 0);

    robot.Sdk().SetAdMode(AdMode::Reward);
    TapLater(OnPage(kSpinButton));
    robot.Wait(0.5);
    EXPECT_EQ(Saved("LotteryNumber"), 1);
    // Both advertisements are counted, though the one closed early gave no chance.
    EXPECT_EQ(Saved("Had_WathTV_All"), 2);
    EXPECT_FALSE(robot.Sees(OnPage(kSpinButton) + "/wath"));
}

TEST_F(PrizeWheel, TheSpinWordIsWrittenOnlyWhileChancesRemain) {
    PhoneModuieCtrl& page = OpenPage();
    ASSERT_EQ(Saved("LotteryNumber"), 0);
    const std::string word = OnPage(kSpinButton) + "/SpinText";
    EXPECT_EQ(robot.Text(word), ResManager::GetTextById("phone_spin_run_button")) << "the template's own";

    // The word the page would write is the one already there, so only a marker text can reveal an
    // unwanted write.
    robot.Require(word).Get<Label>()->SetText("left alone");
    page.ShowCounts();
    EXPECT_EQ(robot.Text(word), "left alone");
    PhoneModuieData::Instance().SetAllLotteryNumber(1);
    page.ShowCounts();
    EXPECT_EQ(robot.Text(word), ResManager::GetTextById("phone_spin_run_button"));
}

TEST_F(PrizeWheel, AServerRecordEndsOnceAndOnlyAConfirmationSetsTheTotals) {
    PhoneModuieCtrl& page = OpenPage();
    int ended = 0;
    const auto record = [&](double seconds) {
        RecordPiecesOnServer(page, DrawPhonePrize(), [&ended] { ++ended; });
        robot.Wait(seconds);
    };
    // This answer lists no request as accepted. The record still ends, but the total stays at 0
    // instead of 50.
    server.AnswerWith("user_reward_record", Json::Parse(R"({"phoneFragment": 50})"));
    record(0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Saved("AllphoneFragment"), 0);

    server.AnswerWith("user_reward_record",
                      Json::Parse(R"({"succRequestIdList": [2], "phoneFragment": 12})"));
    record(0.5);
    EXPECT_EQ(Saved("AllphoneFragment"), 12);

    server.Stall("user_reward_record");
    // An unanswered record is still open after 7.9 seconds and must have ended by itself within
    // the next 3, so a silent server cannot hold it for good.
    record(7.9);
    EXPECT_EQ(ended, 2);
    robot.Wait(3);
    EXPECT_EQ(ended, 3);
}

// The tier is spent as the record goes out: a kill before the server answers leaves the record to the next
// launch, which the server counts once.
TEST_F(PrizeWheel, AKillBeforeTheServerAnswersAPieceRecordLeavesItToTheNextLaunch) {
    const auto ledger = [&] { return server.PlayerOf(robot.Sdk().DeviceId()); };
    AwaitFirstScreen();
    server.Stall("user_reward_record");
    PlayAndKill([&] {
        PhoneModuieCtrl& page = OpenPage();
        Script(1, 6, 0);
        RecordPiecesOnServer(page, DrawPhonePrize(), {});
        robot.Wait(0.5);
    });
    // The server answers again before the next launch, so that launch can deliver the record left
    // by the killed game.
    server.Serve();
    AwaitFirstScreen();
    EXPECT_TRUE(robot.RunUntil([&] { return Saved("AllphoneFragment") == 6; }, 2));
    // One more launch would show a second delivery: the server must still hold 6 pieces from a
    // single request.
    Relaunch();
    AwaitFirstScreen();
    robot.Wait(1);
    EXPECT_EQ(ledger().rewards.phoneFragment, 6);
    EXPECT_EQ(ledger().rewardRequests.size(), 1u);
    EXPECT_EQ(Saved("AllphoneFragment"), 6);
}

}  // namespace
}  // namespace pw
