#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "menus/chest/cash_chest.h"
#include "menus/dialogs/energy.h"
#include "prize/cars/car_collection.h"
#include "prize/cars/new_car_reveal.h"
#include "prize/phone/phone_page.h"
#include "prize/slot/slot_machine.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/key_names.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "state/player/stored.h"
#include "state/rewards/player_data_manager.h"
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
    static constexpr int kChestHeld = 24, kChestBalance = 60;
    static constexpr int kRevealed = CarCollection::kFreeCar + 1, kInGarage = kRevealed + 1;  // cars

    /// A screen that pays for a rewarded advertisement after a delay.
    struct AdScreen {
        std::string_view name;
        std::function<void()> open, watch, expectPaid;
    };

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

    /// Launches on a save at level 6 with the guides behind, at this rate.
    void Launch(int framesASecond) {
        robot.Quit();
        robot.SetFrameRate(framesASecond);
        SaveAtLevel(6);
        robot.Store("PhoneGuide", 1);
        robot.Store("HadSignDay", 7);
        robot.Store("firstEnterWheel", 1);
        AwaitFirstScreen();
    }

    /// Opens the screen and watches its advertisement, whose close is then being handled.
    void Watch(const AdScreen& screen) {
        screen.open();
        robot.Wait(kPastTheDebounce);
        screen.watch();
    }

    void Tap(std::string_view form, std::string_view child) { robot.Tap(form, child); }

    /// The slot machine, for a player without tickets or gold, whose one tier pays 50 gold.
    static void OpenTheSlotMachine() {
        Player().SetRaffleCardNumber(0);
        Player().SetGoldNumber(0);
        PlayerDataManger::Instance().RewardMap["lottery"] = {std::make_shared<RewardConfigDTO>(
            RewardConfigDTO{.goldCoin = 50, .dayLimit = 5, .lifeLimit = 5})};
        OpenForm(UIFormName::LotteryForm);
    }

    /// A car for a screen to offer, unlocked and not yet taken.
    static void Offer(int car) {
        CarCollection::Unlock(car);
        Stored<int>(fmt::format("{}_{}", KeyName::carHadUnlockADSKey, car)).Set(0);
    }

    std::vector<AdScreen> AdScreens() {
        return {
            {"energy dialog",
             [] {
                 Player().SetStrength(0);
                 OpenForm(UIFormName::AddStrengthForm);
             },
             [this] { Tap(UIFormName::AddStrengthForm, "Bg/WatchBtn"); },
             [] { EXPECT_EQ(Player().Strength(), kRefillEnergy); }},
            {"slot machine", OpenTheSlotMachine,
             [this] {
                 GetForm<LotteryFormcCtrl>(UIFormName::LotteryForm)->WillBeInLogic();
                 robot.RunFrames(1);  // as a tap does
             },
             [] { EXPECT_EQ(Player().GoldNumber(), 50); }},
            {"sure win offer",
             [] {
                 OpenTheSlotMachine();
                 OpenForm(UIFormName::LotteryWillBeinForm);
             },
             [this] { Tap(UIFormName::LotteryWillBeinForm, "Mask/Bg/StartBtn"); },
             [] { EXPECT_EQ(Player().GoldNumber(), 50); }},
            {"phone page",
             [] {
                 PhoneModuieData::Instance().SetAllLotteryNumber(0);
                 UIBase::Instance().OpenUIFrome(UIPathName::PhoneUIFrom);
             },
             [this] {
                 Tap(UIPathName::PhoneUIFrom,
                     std::string(PhonePageWidgets::RootStr).append("ChoujiangBg/RewardItems/StartButton"));
             },
             [] { EXPECT_EQ(PhoneModuieData::Instance().AllLotteryNumber(), 1); }},
            {"chest",
             [this] {
                 CashOutData::Instance().GetCashoutUserData();
                 ASSERT_TRUE(robot.RunUntil([] { return CashOutData::Instance().EverGotUserData(); }));
                 Player().SetSupplyBoxAdShowTimes(0);
                 OpenForm<NewSupplyBoxFormCtrl>(UIFormName::NewSupplyBoxForm)->Init(false, [] {});
             },
             [this] { Tap(UIFormName::NewSupplyBoxForm, "Mask/OpenBtn"); },
             [this] {
                 EXPECT_EQ(Player().SupplyBoxAdShowTimes(), 1);
                 EXPECT_TRUE(robot.RunUntil(
                     [&] {
                         return server.PlayerOf(robot.Sdk().DeviceId()).balance == kChestBalance + kChestHeld;
                     },
                     2))
                     << server.PlayerOf(robot.Sdk().DeviceId()).balance;
             }},
            {"car reveal",
             [] {
                 Offer(kRevealed);
                 OpenForm<NewCarGetFormCtrl>(UIFormName::NewCarGetForm)->LockCarInit("", kRevealed);
             },
             [this] { Tap(UIFormName::NewCarGetForm, "BG/GetBtn"); },
             [] { EXPECT_EQ(CarCollection::StateOf(kRevealed), CarCollection::State::Owned); }},
            {"garage",
             [] {
                 Offer(kInGarage);
                 OpenForm(UIFormName::CarDepotForm);
             },
             [this] {
                 Tap(UIFormName::CarDepotForm,
                     fmt::format("BG/ItemBg/ScrollView/Viewport/Content/#{}/ADSBtn", kInGarage));
             },
             [] { EXPECT_EQ(CarCollection::StateOf(kInGarage), CarCollection::State::Owned); }},
            {"lucky wheel",
             [this] {
                 Stored<int>("wheelADSNum").Set(0);
                 SpinUntilTheWheelOffersAnAdvertisement();
             },
             [this] { Tap(UIFormName::WheelForm, "Mask/Bg/ADSBtn"); },
             [] { EXPECT_EQ(Stored<int>("wheelADSNum").Get(), 1); }},
        };
    }

    /// The chest's server holds one chest for the player of this save.
    void StockTheChest() {
        server.EditPlayer(robot.Sdk().DeviceId(), [](standin::Player& player) {
            player.chests = 1;
            player.balance = kChestBalance;
        });
    }
};

// The advertisement closes within the frame that showed it, and its close waits for the main thread. All
// rates play on one save.
TEST_F(Quit, InTheFrameOfAWatchedAdvertisementStillPaysIt) {
    constexpr int kRates[] = {30, 60, 144};
    const std::vector<AdScreen> screens = AdScreens();
    for (const int rate : kRates)
        for (const AdScreen& screen : screens) {
            SCOPED_TRACE(fmt::format("{} at {} a second", screen.name, rate));
            Launch(rate);
            StockTheChest();
            Watch(screen);
            Relaunch();
            screen.expectPaid();
        }
}

/// One screen of the table at a time, so that their kills run side by side.
class KilledAfterAnAdvertisement : public Quit, public testing::WithParamInterface<std::string_view> {};

// Killed in the frame that handles the advertisement's close, the one after its tap, or in any frame of
// its grant's delay, the next launch pays it; a second launch pays nothing more.
TEST_P(KilledAfterAnAdvertisement, TheNextLaunchPaysItOnce) {
    constexpr int kFramesAfterTheClose[] = {0, 1, 5, 11, 17, 29};
    const std::vector<AdScreen> screens = AdScreens();
    const auto screen = std::ranges::find(screens, GetParam(), &AdScreen::name);
    ASSERT_NE(screen, screens.end());
    for (const int frames : kFramesAfterTheClose) {
        SCOPED_TRACE(fmt::format("killed {} frames after the close", frames));
        Launch(60);
        StockTheChest();
        PlayAndKill([&] {
            AwaitFirstScreen();
            Watch(*screen);
            robot.RunFrames(1 + frames);
        });
        AwaitFirstScreen();
        screen->expectPaid();
        Relaunch();
        AwaitFirstScreen();
        screen->expectPaid();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, KilledAfterAnAdvertisement,
                         testing::Values("energy dialog", "slot machine", "sure win offer", "phone page",
                                         "chest", "car reveal", "garage", "lucky wheel"),
                         [](const auto& info) {
                             std::string name(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace pw
