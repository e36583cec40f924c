#include <fmt/format.h>

#include <functional>

#include "menus/chest/cash_chest.h"
#include "menus/dialogs/energy.h"
#include "prize/phone/phone_page.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "support/game/game_test.h"
#include "ui/common/phone_opener.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr double kPastTheDebounce = 1.05;

/// A game that ends as the player acts, before another frame can follow.
class Quit : public GameTest {
protected:
    static PlayerData& Player() { return PlayerData::Intance(); }
};

// The advertisement closes within the frame that showed it, and its close waits for the main thread.
TEST_F(Quit, InTheFrameOfAWatchedAdvertisementStillPaysIt) {
    constexpr int kChestHeld = 24, kChestBalance = 60;
    const std::string spin =
        Robot::Join(UIPathName::PhoneUIFrom,
                    std::string(PhonePageWidgets::RootStr).append("ChoujiangBg/RewardItems/StartButton"));
    const struct {
        std::string_view screen;
        std::function<void()> open;
        std::string watch;
        std::function<void()> expectPaid;
    } screens[] = {
        {"energy dialog", [] { Player().SetStrength(0), OpenForm(UIFormName::AddStrengthForm); },
         Robot::Join(UIFormName::AddStrengthForm, "Bg/WatchBtn"),
         [] { EXPECT_EQ(Player().Strength(), kRefillEnergy); }},
        {"phone page",
         [] {
             PhoneModuieData::Instance().SetAllLotteryNumber(0);
             UIBase::Instance().OpenUIFrome(UIPathName::PhoneUIFrom);
         },
         spin, [] { EXPECT_EQ(PhoneModuieData::Instance().AllLotteryNumber(), 1); }},
        {"chest",
         [&] {
             server.EditPlayer(robot.Sdk().DeviceId(), [](standin::Player& player) {
                 player.chests = 1;
                 player.balance = kChestBalance;
             });
             CashOutData::Instance().GetCashoutUserData();
             ASSERT_TRUE(robot.RunUntil([] { return CashOutData::Instance().EverGotUserData(); }));
             Player().SetSupplyBoxAdShowTimes(0);
             OpenForm<NewSupplyBoxFormCtrl>(UIFormName::NewSupplyBoxForm)->Init(false, [] {});
         },
         Robot::Join(UIFormName::NewSupplyBoxForm, "Mask/OpenBtn"),
         [&] {
             EXPECT_EQ(Player().SupplyBoxAdShowTimes(), 1);
             EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).balance, kChestBalance + kChestHeld);
         }},
    };
    for (const int rate : {30, 60, 144}) {
        for (const auto& [screen, open, watch, expectPaid] : screens) {
            SCOPED_TRACE(fmt::format("{} at {} a second", screen, rate));
            robot.Quit();
            robot.SetFrameRate(rate);
            SaveAtLevel(6);
            robot.Store("PhoneGuide", 1);
            robot.Store("HadSignDay", 7);
            AwaitFirstScreen();
            open();
            robot.Wait(kPastTheDebounce);
            robot.Tap(watch);
            Relaunch();
            expectPaid();
        }
    }
}

}  // namespace
}  // namespace pw
