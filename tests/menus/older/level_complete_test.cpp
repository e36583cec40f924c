/*
 * Opens the older forms that can follow a finished level and checks what they pay and where their
 * buttons lead. PassLevel or Launch sets known balances, Show opens a fresh copy of a form, and
 * the test then taps its way on, often ending in ExpectLevelThreeCanBePlayed. Cash mode and the
 * bonus tiers are shared player state that decides between cash, gold and energy, so a test
 * changes them before Show for the form to take them up.
 */
#include "menus/map/node_rewards.h"
#include "menus/older/complete/box_level_form.h"
#include "prize/cars/unlock_progress.h"
#include "state/cashout/cash_out_data.h"
#include "state/rewards/player_data_manager.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

using UIFormName::BoxSuccessForm, UIFormName::NewSuccessForm, UIFormName::SuccessForm,
    UIFormName::SuccessUiForm;

/// The first three bonuses are 100 in cash, and 100 in gold.
class OlderLevelEnd : public HomeTest {
protected:
    /// At the end of level 2, with its chest out of the way and nine energy.
    void PassLevel() {
        StartAtLevel(2);
        robot.FinishLevel();
        CloseForm(UIFormName::NewSupplyBoxForm);
        // Comes last, so that whatever the drive spent or earned is overwritten and later sums
        // start from nine energy and no money.
        Prepare();
    }

    /// The same without the drive, for what does not depend on it.
    void Launch() {
        StartAtLevel(2);
        Prepare();
    }

    void Show(std::string_view form) {
        // A copy may be open already, from the level's end or an earlier Show. Closing it and
        // running two frames first makes the new copy pay from the balances the test has set.
        CloseForm(form);
        robot.RunFrames(2);
        robot.Open(form);
        robot.Wait(0.4);
    }

    void ExpectLevelThreeCanBePlayed() {
        robot.Cross();
        // The stop's id runs one behind the level on the screen: 2 here, and 3 in the text.
        EXPECT_EQ(Player().NowCarStopMTId, 2);
        EXPECT_EQ(robot.Text(UIFormName::GamePlayForm, "Mask/progressBg/Level"), "3");
        EXPECT_TRUE(robot.Sees(UIFormName::GamePlayForm, "Mask"));
    }

    void WatchRefill() {
        robot.Tap(UIFormName::AddStrengthForm, "Bg/WatchBtn");
        // Needs a player without energy: with some left, the wait would end before the refill had
        // come.
        ASSERT_TRUE(robot.RunUntil([] { return Player().Strength() > 0; }));
        robot.RunFrames(2);
    }

    static void LeaveCashMode() { PlayerDataManger::Instance().IsBuyUser = false; }
    static void UseUpCashTiers() { PlayerDataManger::Instance().RewardMap["finished_level_bonus"].clear(); }

private:
    static void Prepare() {
        Player().SetStrength(9);
        Player().SetMony(0);
        Player().SetGoldNumber(0);
        CashOutData::Instance().SetCurrencySymbol("$");
        CashOutData::Instance().SetNeedShowCashOutDevicesTips(false);
    }
};

TEST_F(OlderLevelEnd, TheBalanceFormInsistsOnCashOutOnceAndThenGoesOnForOneEnergy) {
    PassLevel();
    Show(NewSuccessForm);
    EXPECT_EQ(Player().Mony(), 100);
    // Money is kept in hundredths: 100 reads as x100.00 in the bonus and as $ 1.00 in the balance.
    EXPECT_EQ(robot.Text(NewSuccessForm, "Mask/Bg/GetMony/monyText"), "x100.00");
    EXPECT_EQ(robot.Text(NewSuccessForm, "Mask/Bg/HadMonyText"), "Play money: $ 1.00");
    robot.Tap(NewSuccessForm, "Mask/Bg/close");
    robot.Tap(NewSuccessForm, "Mask/Bg/next");
    // Neither tap above has ended the form, whose cash-out button is still there 1.2 seconds
    // later.
    robot.Wait(1.2);
    robot.Tap(NewSuccessForm, "Mask/Bg/cashoutBtn");
    robot.Wait(0.2);
    EXPECT_TRUE(robot.Sees(CashOutFormPath::NewCashOutForm));
    CloseForm(CashOutFormPath::NewCashOutForm);

    Player().SetStrength(0);
    robot.RunFrames(2);
    robot.Tap(NewSuccessForm, "Mask/Bg/next");
    WatchRefill();
    robot.Tap(NewSuccessForm, "Mask/Bg/next");
    robot.Tap(NewSuccessForm, "Mask/Bg/next");
    robot.Tap(NewSuccessForm, "Mask/Bg/close");
    ExpectLevelThreeCanBePlayed();
    // The refill gave five and going on took one, although three taps followed it.
    EXPECT_EQ(Player().Strength(), 4);
}

TEST_F(OlderLevelEnd, ARefillAddsFiveOnceThoughAHomeScreenIsOpenBeneath) {
    for (const std::string_view home : {kHome, UIFormName::OlderMainForm})
        for (const std::string_view form : {BoxSuccessForm, NewSuccessForm, UIFormName::CarLockForm}) {
            SCOPED_TRACE(std::string(home) + " " + std::string(form));
            OpenHome(4, 4);
            if (home != kHome) robot.Open(home);
            robot.Wait(0.2);
            robot.Open(form);
            robot.Wait(0.4);
            Player().SetStrength(0);
            robot.Open(UIFormName::AddStrengthForm);
            WatchRefill();
            robot.Wait(2.5);
            // One refill is five. A form or home screen that added its own share on top would have
            // made it ten or more by now.
            EXPECT_EQ(Player().Strength(), 5);
            CloseForm(form);
            robot.RunFrames(2);
        }
}

TEST_F(OlderLevelEnd, OutsideCashModeTheBalanceFormPaysEnergyAndLeadsHome) {
    PassLevel();
    LeaveCashMode();
    Show(NewSuccessForm);
    EXPECT_EQ(Player().Mony(), 0);
    // The nine from Prepare and one paid in place of cash.
    EXPECT_EQ(Player().Strength(), 10);
    EXPECT_FALSE(robot.Sees(NewSuccessForm, "Mask/Bg/cashoutBtn"));
    robot.Tap(NewSuccessForm, "Mask/Bg/close");
    robot.Wait(1.1);
    robot.Tap(kHome, "BG/PlayBtn");
    ExpectLevelThreeCanBePlayed();
}

TEST_F(OlderLevelEnd, TheCoinFormHandsItsBonusToTheCarFormWithTheSixthCoin) {
    Launch();
    LeaveCashMode();
    Show(SuccessUiForm);
    robot.Wait(0.6);
    EXPECT_EQ(robot.Text(SuccessUiForm, "Mask/Bg/MoneyText"), "x 100.00");
    robot.Tap(SuccessUiForm, "Mask/Bg/OkBtn");
    robot.Tap(SuccessUiForm, "Mask/Bg/OkBtn");
    // No coin has landed after 1.5 seconds and some have after 1.7, still without the car form. By
    // 1.85 that form is up with the 100, which two taps have paid once.
    robot.Wait(1.5);
    EXPECT_EQ(robot.Text(SuccessUiForm, "Mask/RedeemBtn/Image/Text"), "0.00");
    robot.Wait(0.2);
    EXPECT_NE(robot.Text(SuccessUiForm, "Mask/RedeemBtn/Image/Text"), "0.00");
    EXPECT_FALSE(robot.Sees(UIFormName::CarLockForm));
    robot.Wait(0.15);
    EXPECT_EQ(GetForm<CarLockFormCtrl>(UIFormName::CarLockForm)->needAddMoney, 100);
    EXPECT_EQ(Player().Mony(), 100);

    CloseForm(UIFormName::CarLockForm);
    // With no tier left the form offers a single energy, from nine to ten, and hands the car form
    // nothing.
    UseUpCashTiers();
    Show(SuccessUiForm);
    EXPECT_EQ(robot.Text(SuccessUiForm, "Mask/Bg/MoneyText"), "+1");
    robot.Tap(SuccessUiForm, "Mask/Bg/OkBtn");
    EXPECT_EQ(GetForm<CarLockFormCtrl>(UIFormName::CarLockForm)->needAddMoney, 0);
    EXPECT_EQ(Player().Strength(), 10);
}

TEST_F(OlderLevelEnd, TheScoreFormPaysGoldInCashModeAndGoesOnForFree) {
    PassLevel();
    Player().SetBastScore(77);
    Show(SuccessForm);
    EXPECT_EQ(Player().GoldNumber(), 100);
    EXPECT_EQ(robot.Text(SuccessForm, "Mask/downBastScore"), "Best 77");
    EXPECT_EQ(robot.Text(SuccessForm, "Mask/progressBg/level"), "2");
    EXPECT_FALSE(robot.Sees(UIFormName::GamePlayForm, "Mask"));

    LeaveCashMode();
    Show(SuccessForm);
    // Still the 100 from the first showing: outside cash mode the form adds no gold.
    EXPECT_EQ(Player().GoldNumber(), 100);
    robot.Tap(SuccessForm, "Mask/playButton");
    ExpectLevelThreeCanBePlayed();
    EXPECT_EQ(Player().Strength(), 9);
}

TEST_F(OlderLevelEnd, ThePhoneTeaserLeavesALevelThatCanBePlayed) {
    PassLevel();
    Show(UIFormName::PhoneBootForm);
    robot.Tap(UIFormName::PhoneBootForm, "Mask/Bg/Close");
    ExpectLevelThreeCanBePlayed();
}

TEST_F(OlderLevelEnd, TheBoxFormGoesOnAfterARefillAndClearsTheKeys) {
    PassLevel();
    Player().SetStrength(0);
    Player().SetRaffleCardNumber(2);
    Show(BoxSuccessForm);
    EXPECT_EQ(robot.Text(BoxSuccessForm, "Mask/RedeemBtn/Image/Text"), "100.00");
    EXPECT_TRUE(robot.Sees(BoxSuccessForm, "Mask/Bg/HomBtn/tip"));
    robot.Tap(BoxSuccessForm, "Mask/Bg/ContinueBtn");
    WatchRefill();
    robot.Tap(BoxSuccessForm, "Mask/Bg/ContinueBtn");
    ExpectLevelThreeCanBePlayed();
    EXPECT_EQ(Player().Strength(), 4);
    EXPECT_EQ(Player().RaffleCardNumber(), 0);
}

TEST_F(OlderLevelEnd, TheBoxFormLeadsHomeByItsButtonOrThroughTheWheelGuide) {
    Launch();
    Show(BoxSuccessForm);
    robot.Tap(BoxSuccessForm, "Mask/Bg/HomBtn");
    robot.Wait(2);
    EXPECT_TRUE(robot.Sees(kHome));
    EXPECT_FALSE(robot.Sees(BoxSuccessForm));
    EXPECT_TRUE(Player().GameSuccessClose);

    CloseForm(kHome);
    // At level 20, opening the box form brings up the wheel guide as well, and the guide's OK
    // button makes the box form go.
    Player().SetGameLevel(20);
    Show(BoxSuccessForm);
    robot.Tap(UIFormName::GuideWheelForm, "Mask/Bg/OKBtn");
    robot.Wait(1);
    EXPECT_FALSE(robot.Sees(BoxSuccessForm));
}

TEST_F(OlderLevelEnd, TheTicketHintLooksAheadOnlyUpToLevelTwenty) {
    robot.Boot();
    EXPECT_FALSE(HasUntakenTicket(22));
    EXPECT_FALSE(HasUntakenTicket(25));
    EXPECT_TRUE(HasUntakenTicket(26));
    // Level 20 stays unmarked. Level 26 then has nothing left while level 2 still sees a ticket,
    // so an untaken 20 counts from below and not from above.
    for (const int level : {3, 4, 7, 10, 13, 16, 25}) NodeRewardTaken(level).Set(true);
    EXPECT_FALSE(HasUntakenTicket(26));
    EXPECT_TRUE(HasUntakenTicket(2));
    NodeRewardTaken(20).Set(true);
    EXPECT_FALSE(HasUntakenTicket(2));
}

TEST_F(OlderLevelEnd, AFormClosedInMidFlightChargesAndOpensNothing) {
    Launch();
    robot.Store("guidCathout", 1);
    for (const auto& [form, button] :
         {std::pair{NewSuccessForm, "Mask/Bg/next"}, std::pair{SuccessUiForm, "Mask/Bg/OkBtn"}}) {
        Show(form);
        robot.Tap(form, button);
        CloseForm(form);
        // Gives the steps that the tap had started time to come due. A charge would leave eight
        // energy, and the coin form would otherwise go on to the car form.
        robot.Wait(2);
    }
    EXPECT_EQ(Player().Strength(), 9);
    EXPECT_FALSE(robot.Sees(UIFormName::CarLockForm));
}

}  // namespace
}  // namespace pw
