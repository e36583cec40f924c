#include <fmt/format.h>

#include <functional>

#include "menus/chest/cash_chest.h"
#include "menus/dialogs/energy.h"
#include "prize/cars/car_collection.h"
#include "prize/cars/new_car_reveal.h"
#include "prize/phone/phone_page.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "state/player/stored.h"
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

    /// Spins the lucky wheel for gold until it offers a spin for an advertisement.
    void SpinUntilTheWheelOffersAnAdvertisement() {
        using UIFormName::WheelForm, UIFormName::GetWheelRewadForm, UIFormName::GetThankWheelRewadForm;
        Player().SetGoldNumber(0);
        robot.Tap(UIFormName::MainForm, "BG/wheelBtn");
        robot.Wait(kPastTheDebounce);
        if (robot.Sees(WheelForm, "Mask/Bg/ADSBtn")) return;
        robot.Tap(WheelForm, "Mask/Bg/GoldeBtn");
        const auto result = [&] {
            return robot.Sees(GetWheelRewadForm) ? GetWheelRewadForm : GetThankWheelRewadForm;
        };
        ASSERT_TRUE(robot.RunUntil([&] { return robot.Sees(result()); }, 5));
        robot.Wait(0.5);
        robot.Tap(result(), "Mask/OkBtn");
        robot.Wait(kPastTheDebounce);
    }
};

// The advertisement closes within the frame that showed it, and its close waits for the main thread. All
// rates play on one save, and each takes cars of its own.
TEST_F(Quit, InTheFrameOfAWatchedAdvertisementStillPaysIt) {
    constexpr int kRates[] = {30, 60, 144};
    constexpr int kChestHeld = 24, kChestBalance = 60;
    int revealed = 0, inGarage = 0, adSpins = 0;
    const struct {
        std::string_view screen;
        std::function<void()> open;
        std::function<std::string()> watch;
        std::function<void()> expectPaid;
    } screens[] = {
        {"energy dialog",
         [] {
             Player().SetStrength(0);
             OpenForm(UIFormName::AddStrengthForm);
         },
         [] { return Robot::Join(UIFormName::AddStrengthForm, "Bg/WatchBtn"); },
         [] { EXPECT_EQ(Player().Strength(), kRefillEnergy); }},
        {"phone page",
         [] {
             PhoneModuieData::Instance().SetAllLotteryNumber(0);
             UIBase::Instance().OpenUIFrome(UIPathName::PhoneUIFrom);
         },
         [] {
             return Robot::Join(
                 UIPathName::PhoneUIFrom,
                 std::string(PhonePageWidgets::RootStr).append("ChoujiangBg/RewardItems/StartButton"));
         },
         [] { EXPECT_EQ(PhoneModuieData::Instance().AllLotteryNumber(), 1); }},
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
         [] { return Robot::Join(UIFormName::NewSupplyBoxForm, "Mask/OpenBtn"); },
         [&] {
             EXPECT_EQ(Player().SupplyBoxAdShowTimes(), 1);
             EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).balance, kChestBalance + kChestHeld);
         }},
        {"car reveal",
         [&] {
             CarCollection::Unlock(revealed);
             OpenForm<NewCarGetFormCtrl>(UIFormName::NewCarGetForm)->LockCarInit("", revealed);
         },
         [] { return Robot::Join(UIFormName::NewCarGetForm, "BG/GetBtn"); },
         [&] { EXPECT_EQ(CarCollection::StateOf(revealed), CarCollection::State::Owned); }},
        {"garage",
         [&] {
             CarCollection::Unlock(inGarage);
             OpenForm(UIFormName::CarDepotForm);
         },
         [&] {
             return Robot::Join(UIFormName::CarDepotForm,
                                fmt::format("BG/ItemBg/ScrollView/Viewport/Content/#{}/ADSBtn", inGarage));
         },
         [&] { EXPECT_EQ(CarCollection::StateOf(inGarage), CarCollection::State::Owned); }},
        {"lucky wheel",
         [&] {
             adSpins = Stored<int>("wheelADSNum").Get();
             SpinUntilTheWheelOffersAnAdvertisement();
         },
         [] { return Robot::Join(UIFormName::WheelForm, "Mask/Bg/ADSBtn"); },
         [&] { EXPECT_EQ(Stored<int>("wheelADSNum").Get(), adSpins + 1); }},
    };
    for (int round = 0; round < std::ssize(kRates); ++round) {
        revealed = CarCollection::kFreeCar + 1 + 2 * round;
        inGarage = revealed + 1;
        for (const auto& [screen, open, watch, expectPaid] : screens) {
            SCOPED_TRACE(fmt::format("{} at {} a second", screen, kRates[round]));
            robot.Quit();
            robot.SetFrameRate(kRates[round]);
            SaveAtLevel(6);
            robot.Store("PhoneGuide", 1);
            robot.Store("HadSignDay", 7);
            robot.Store("firstEnterWheel", 1);
            AwaitFirstScreen();
            open();
            robot.Wait(kPastTheDebounce);
            robot.Tap(watch());
            Relaunch();
            expectPaid();
        }
    }
}

}  // namespace
}  // namespace pw
