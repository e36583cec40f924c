/*
 * Exercises the older home screen: its play button, energy refill, phone introduction, balance and
 * entrances. Launch sets up a known state, and Reopen builds the screen anew, so that it takes up
 * values changed since it was opened. Several tests tap while something is still flying or
 * playing, or close the screen in the middle, and then check that energy was charged or paid once
 * and that held buttons stayed dead.
 */
#include "core/events/event_dispatcher.h"
#include "gameplay/guide/guide_keys.h"
#include "state/cashout/cash_out_data.h"
#include "state/rewards/player_data_manager.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

constexpr std::string_view kOlder = UIFormName::OlderMainForm;

class OlderHome : public HomeTest {
protected:
    void Launch() {
        OpenHome(4, 4);
        CashOutData::Instance().SetCurrencySymbol("$");
        CashOutData::Instance().SetNeedShowCashOutDevicesTips(false);
        // Marks the phone's introduction as shown, since it would hold the buttons.
        robot.Store("fistEndPhonoAniShow", 1);
    }

    void Reopen() {
        CloseForm(kOlder);
        robot.RunFrames(2);
        robot.Open(kOlder);
        robot.RunFrames(2);
    }

    void WatchRefill() {
        robot.Tap(UIFormName::AddStrengthForm, "Bg/WatchBtn");
        // Waits for the dialog to go rather than for energy, because a refill may start from five.
        ASSERT_TRUE(robot.RunUntil([&] { return !robot.Sees(UIFormName::AddStrengthForm); }));
    }
};

TEST_F(OlderHome, PlayEndsTheGuideAndCostsOneEnergyHoweverOftenItIsTapped) {
    Launch();
    SetGuideKey(GuideStep::unset);
    Reopen();
    EXPECT_TRUE(robot.Sees(kOlder, "BG/Finger"));
    EXPECT_FALSE(robot.IsReadyToPlay());

    robot.Tap(kOlder, "BG/PlayButton");
    robot.Wait(0.5);
    robot.Tap(kOlder, "BG/PlayButton");
    robot.Tap(kOlder, "BG/SettingButton");
    EXPECT_FALSE(robot.Sees(UIFormName::SettingForm));
    robot.AwaitTurn();
    EXPECT_FALSE(robot.Sees(kOlder));
    // A charge for the second tap would leave 13.
    EXPECT_EQ(Player().Strength(), 14);
    EXPECT_EQ(GuideKey(), GuideStep::end);
    EXPECT_EQ(Reports("newplayer_step1"), 1);
    EXPECT_EQ(Reports("click_startGame"), 1);
}

// The dialog pays the refill; the screen only shows it flying in.
TEST_F(OlderHome, ARefillIsAddedOnceThoughTheScreenClosesWhileItFlies) {
    Launch();
    Player().SetStrength(0);
    Reopen();
    robot.Tap(kOlder, "BG/PlayButton");
    WatchRefill();
    EXPECT_EQ(Player().Strength(), 5);
    robot.Wait(2.2);
    EXPECT_EQ(robot.Text(kOlder, "BG/TimeRoot/bg/StrengthText"), "x5");

    robot.Tap(kOlder, "BG/TimeRoot/bg");
    WatchRefill();
    // The screen goes while the second five are in flight. The balance must come to ten, not to
    // five for a lost refill or fifteen for one paid twice.
    Reopen();
    robot.Wait(2);
    EXPECT_EQ(Player().Strength(), 10);

    robot.Tap(kOlder, "BG/TimeRoot/bg");
    WatchRefill();
    robot.Quit();
}

TEST_F(OlderHome, ThePhoneIsIntroducedOnceAndHoldsTheButtonsMeanwhile) {
    Launch();
    robot.Store("fistEndPhonoAniShow", 0);
    Player().SetGameLevel(2);
    Reopen();
    EXPECT_FALSE(robot.Sees(kOlder, "BG/PhonotButton"));

    Player().SetGameLevel(3);
    Reopen();
    // The introduction still holds the buttons at 1.5 seconds and has let go by 1.8.
    robot.Wait(1.5);
    robot.Tap(kOlder, "BG/SettingButton");
    EXPECT_FALSE(robot.Sees(UIFormName::SettingForm));
    robot.Wait(0.3);
    robot.Tap(kOlder, "BG/SettingButton");
    EXPECT_TRUE(robot.Sees(UIFormName::SettingForm));
    Reopen();
    EXPECT_FALSE(robot.Sees(kOlder, "BG/PhonotButton/phono"));

    robot.Store("fistEndPhonoAniShow", 0);
    Reopen();
    // Closes in the middle of the introduction; the wait after it lets the remaining steps come
    // due without a screen.
    robot.Wait(0.9);
    CloseForm(kOlder);
    robot.Wait(1);
}

TEST_F(OlderHome, ShowsTheOlderBalanceAndItsEntrancesOnlyInCashMode) {
    Launch();
    Player().SetMony(12.5f);
    Reopen();
    // The balance is in hundredths: 12.5 is 0.125, rounded up to 0.13. The text has a space after
    // the sign on opening and none once a changed balance refreshes it.
    EXPECT_EQ(robot.Text(kOlder, "BG/RedeemBtn/localMoney/Text"), "≈ $ 0.13");
    Player().SetMony(112.5f);
    robot.Wait(0.6);
    EXPECT_EQ(robot.Text(kOlder, "BG/RedeemBtn/localMoney/Text"), "≈ $1.13");

    const auto shown = [&] { return robot.Text(kOlder, "BG/RedeemBtn/Image/Text"); };
    // The event moves the shown number without touching the balance, so the text has to drift off
    // and then return to 112.50.
    EventDispatcher::Dispatch(KeyName::AddMoneyShow, 100.f);
    EXPECT_TRUE(robot.RunUntil([&] { return shown() != "112.50"; }, 2));
    robot.Wait(0.6);
    EXPECT_EQ(shown(), "112.50");

    const struct {
        std::string_view button, form, event;
    } entrances[] = {{"BG/catchOutButton", CashOutFormPath::NewCashOutForm, "click_coin_icon"},
                     {"BG/RedeemBtn", CashOutFormPath::NewCashOutForm, "click_cash_icon"},
                     {"BG/LotteryBtn", UIFormName::LotteryForm, "click_slot_icon"},
                     {"BG/FruitBtn", UIFormName::FruitForm, "click_fruit_icon"}};
    for (const auto& [button, form, event] : entrances) {
        robot.Tap(kOlder, button);
        robot.Wait(0.2);
        EXPECT_TRUE(robot.Sees(form)) << button;
        EXPECT_EQ(Reports(event), 1) << button;
        CloseForm(form);
        robot.RunFrames(2);
    }

    PlayerDataManger::Instance().IsBuyUser = false;
    Reopen();
    for (const auto& entrance : entrances) EXPECT_FALSE(robot.Sees(kOlder, entrance.button));
    EXPECT_TRUE(robot.Sees(kOlder, "BG/LoadingText"));
}

}  // namespace
}  // namespace pw
