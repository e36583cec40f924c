/*
 * Tests the lucky wheel from its rules to what a player sees and is paid. The fixture stores a
 * save, enters the wheel from the home screen and offers the steps of a spin: tap, await one of
 * two result dialogs, acknowledge. Gold spins and advertisement spins have separate counts that
 * start afresh with a new day, but just when the wheel is entered. Where the pointer stands is
 * read from the painted face, so that the picture, the angles and the payment are checked against
 * one another.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/audio/audio.h"
#include "engine/bridge/java.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "menus/wheel/wheel_rules.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using namespace WheelRules;

constexpr std::string_view kWheel = UIFormName::WheelForm, kIntro = UIFormName::FirstEndWheelForm;
constexpr std::string_view kPrize = UIFormName::GetWheelRewadForm,
                           kThanks = UIFormName::GetThankWheelRewadForm;
constexpr std::string_view kGoldButton = "Mask/Bg/GoldeBtn", kAdButton = "Mask/Bg/ADSBtn";
constexpr double kDay = 24 * 3600;

TEST(WheelRules, ARollAimsAtCashEnergyOrAThankYou) {
    using enum Prize;
    // The first spin pays cash whatever the roll. Later, rolls up to 10 give cash, up to 70
    // energy, and above that a thank-you, unless nine have been given already, when energy takes
    // its place.
    const struct {
        int roll, spins, thanks;
        Prize prize;
    } cases[] = {{100, 1, 0, Cash},  {10, 2, 0, Cash},     {11, 2, 0, Energy},  {70, 2, 0, Energy},
                 {71, 2, 0, Thanks}, {100, 20, 8, Thanks}, {100, 20, 9, Energy}};
    for (const auto& [roll, spins, thanks, prize] : cases)
        EXPECT_EQ(PrizeOfRoll(roll, spins, thanks), prize) << roll << " on spin " << spins;
}

class LuckyWheel : public GameTest {
protected:
    // Stored before the game launches. The first visit is marked as done, so that the greeting
    // does not cover the wheel; the greeting's own test sets it back to 0.
    LuckyWheel() {
        SaveAtLevel(6);
        robot.Store("firstEnterWheel", 1);
        robot.Store("strengthInit", 1);
        robot.Store("strengthNumber", 20);  // above where it regenerates
    }

    static PlayerData& Player() { return PlayerData::Intance(); }
    static int Count(std::string_view key) { return Stored<int>(key).Get(); }
    Node& Part(std::string_view name) { return *robot.Require(kWheel).Child("Mask/Bg")->Child(name); }
    std::string Price() { return robot.Text(kWheel, "Mask/Bg/GoldeBtn/Text"); }
    std::string AdCount() { return robot.Text(kWheel, "Mask/Bg/ADSBtn/Text"); }

    void Enter() {
        AwaitFirstScreen();
        robot.Tap(UIFormName::MainForm, "BG/wheelBtn");
        robot.Wait(0.3);
    }

    void Leave() {
        robot.Tap(kWheel, "Mask/Bg/CloseBtn");
        robot.Wait(0.1);
    }

    void AwaitResult() {
        // Either dialog ends a spin, as the outcome is not known beforehand. The half second after
        // it lets the dialog settle before its button is tapped.
        ASSERT_TRUE(robot.RunUntil([this] { return robot.Sees(kPrize) || robot.Sees(kThanks); }, 4));
        robot.Wait(0.5);
    }

    void Acknowledge() {
        robot.Tap(robot.Sees(kPrize) ? kPrize : kThanks, "Mask/OkBtn");
        robot.Wait(0.1);
    }

    /// Leaves the player a day's first spin, with gold for it or, without, an advertisement; gives the cash
    /// that it will pay.
    float ArrangeTheDaysFirstSpin(bool withGold) {
        Enter();  // today's counts start afresh
        // The tier is asked for in advance, because its bonus is what the coming cash spin pays.
        const RewardTier tier =
            PlayerDataManger::Instance().GetLeveMonyRewardConfig(KeyName::finished_level_bonus);
        Leave();
        // One gold spin is marked as used, so that the next costs 100 and its cost can be seen,
        // while the count of spins stays 0 and keeps the sure cash of the first. Without gold the
        // advertisement button takes the place of the gold one.
        robot.Store("wheelGetNum", 1);
        robot.Store("HadwheelGetNum", 0);
        robot.Store("wheelADSNum", 0);
        robot.Store("GoldNumber", withGold ? PriceOfSpin(1) : 0);
        // From no cash at all, the balance afterwards is the prize itself, and twice the prize if
        // it was paid twice.
        robot.Store("HadMony", 0.f);
        const float cash = tier->bonus;
        robot.Quit();
        return cash;
    }

    void Spin(std::string_view button) {
        robot.Tap(kWheel, button);
        AwaitResult();
        Acknowledge();
    }

    /// The icon's holder that lies on the same colour of the face as the pointer's tip does.
    Node& SectorUnderPointer() {
        Node &wheel = Part("rotaRoot"), &pointer = Part("Pointer");
        const Rect face = wheel.Rect().Local();
        const Texture& picture = *wheel.Get<Image>()->GetSprite().GetTexture();
        const auto colorAt = [&](Vec2 point) {
            // Goes from the face's centre-based units to texels. The picture's rows run downwards,
            // hence the flipped y; the point (0, 0) becomes 0.5 of either side, the middle of the
            // picture.
            const Vec2 texel = (Vec2(point.x, -point.y) / face.Size() + 0.5f) * picture.Size();
            const Color color = picture.Pixel(static_cast<int>(texel.x), static_cast<int>(texel.y));
            return Vec3(color.r, color.g, color.b);
        };
        // The tip is the middle of the pointer's lower edge, taken into the wheel's space so that
        // the wheel's turn is accounted for.
        const Vec2 tip(wheel.ToLocal(pointer.ToWorld({0, pointer.Rect().Local().y, 0})));
        for (const Ref<Node>& sector : wheel.Children()) {
            // The comparison point lies in the icon's direction but as far out as the tip, so both
            // colours come from the same ring of the face.
            const Vec2 towardIcon = glm::normalize(Vec2(wheel.ToLocal(sector->Child("Icon")->Position())));
            if (glm::distance(colorAt(tip), colorAt(towardIcon * glm::length(tip))) < 0.1f) return *sector;
        }
        throw std::runtime_error("the pointer is on no sector");
    }
};

TEST_F(LuckyWheel, EveryStopAngleLiesInItsPaintedSector) {
    Enter();
    for (const wheelRewardType sector : EnumValues<wheelRewardType>()) {
        // The end is not part of the range. Adding 1440, four full turns, must not change the
        // sector.
        const auto [from, end] = StopAngles(sector);
        for (int angle = from; angle < end; ++angle) {
            Part("rotaRoot").SetLocalEuler({0, 0, -angle});
            ASSERT_EQ(SectorUnderPointer().Name(), EnumName(sector)) << angle;
            ASSERT_EQ(SectorAt(angle + 1440), sector) << angle;
        }
    }
}

TEST_F(LuckyWheel, PaysWhatStopsUnderThePointer) {
    robot.Store("GoldNumber", 50000);
    Enter();
    std::set<std::string> seen;
    // Stops once five different outcomes were seen. Thirty spins at no more than 500 each cost at
    // most 15,000, so the gold cannot run out.
    for (int spin = 0; spin < 30 && seen.size() < 5; ++spin) {
        const int energy = Player().Strength(), thanks = Count("thankNum");
        const float cash = Player().Mony();
        robot.Tap(kWheel, kGoldButton);
        AwaitResult();

        Node& sector = SectorUnderPointer();
        const std::string icon = sector.Child<Image>("Icon")->GetSprite().Name();
        const std::string amount = sector.Child<Label>("Amount")->Text();
        // Energy sectors share an icon and differ in amount, so both together identify an outcome.
        seen.insert(icon + amount);
        EXPECT_EQ(Player().Strength() - energy, icon == "UI/wheel_life" ? std::stoi(amount) : 0);
        // Cash is kept in hundredths: 100 here reads as 1.00 in the dialog. A cash sector has no
        // amount on it, which is how the text below tells the two prizes apart.
        EXPECT_EQ(Player().Mony() - cash, icon == "UI/wheel_paypal" ? 100 : 0);
        EXPECT_EQ(Count("thankNum") - thanks, icon == "UI/Icons/smile" ? 1 : 0);

        const Node& dialog = robot.Require(robot.Sees(kPrize) ? kPrize : kThanks);
        EXPECT_EQ(dialog.Child<Image>("Mask/rewardType")->GetSprite().Name(), icon);
        if (robot.Sees(kPrize))
            EXPECT_EQ(
                robot.Text(kPrize, "Mask/tipText"),
                amount.empty() ? CashOutData::Instance().CurrencySymbol() + "1.00" : amount + " energy");
        Acknowledge();
    }
    EXPECT_EQ(seen.size(), 5u);
    for (int mark = 1; mark <= 10; ++mark)
        EXPECT_EQ(Part("prossRoot/Image" + std::to_string(mark)).Active(), mark <= Count("thankNum"));
}

TEST_F(LuckyWheel, ADayOfGoldSpinsGrowsDearerAndTheNextStartsAfresh) {
    // The nine prices add up to 2650, which leaves 499 for a tenth spin at 500.
    robot.Store("GoldNumber", 3149);
    Enter();
    for (const int price : {0, 100, 150, 200, 300, 400, 500, 500, 500}) {
        EXPECT_EQ(Price(), std::to_string(price));
        EXPECT_FALSE(robot.Sees(kWheel, kAdButton));
        const int gold = Player().GoldNumber();
        Spin(kGoldButton);
        EXPECT_EQ(Player().GoldNumber(), gold - price);
    }
    EXPECT_FALSE(robot.Sees(kWheel, kGoldButton)) << "one coin short";

    robot.ShiftClock(kDay);
    Spin(kAdButton);
    // Nine gold spins and one by advertisement make ten; the gold count stays at nine, because an
    // advertisement does not raise the price.
    EXPECT_EQ(Count("HadwheelGetNum"), 10) << "the day does not change under an open wheel";
    EXPECT_EQ(Count("wheelGetNum"), 9);

    Leave();
    Enter();
    EXPECT_EQ(Price(), "0");
    for (const char* key : {"wheelGetNum", "HadwheelGetNum", "thankNum", "wheelADSNum"})
        EXPECT_EQ(Count(key), 0) << key;
}

TEST_F(LuckyWheel, ClosedByAnotherScreenWhileItTurnsItStillPays) {
    // With this much cash the first spin pays energy instead, so the prize shows in the strength:
    // 20 before, 21 to 23 after.
    robot.Store("HadMony", 1e9f);
    Enter();
    robot.Tap(kWheel, kGoldButton);
    robot.Wait(1);
    // Closing in mid-turn must not cancel the payment, though the prize dialog no longer opens.
    CloseForm(kWheel);
    robot.Wait(3);
    EXPECT_FALSE(robot.Sees(kPrize));
    EXPECT_THAT(Player().Strength(), testing::AllOf(testing::Ge(21), testing::Le(23)));
}

// The day's first spin pays a cash tier, so that what it pays is known, and a prize paid twice shows.
TEST_F(LuckyWheel, AQuitOrAKillAfterItsCostPaysTheSpinOnce) {
    const struct {
        std::string_view button;
        double afterTap;
    } spins[] = {{kAdButton, 0.05}, {kAdButton, 1.7}, {kGoldButton, 1.5}};
    for (const bool killed : {false, true})
        for (const auto& [button, afterTap] : spins) {
            SCOPED_TRACE(fmt::format("{} at {} s, {}", button, afterTap, killed ? "killed" : "quit"));
            const float cash = ArrangeTheDaysFirstSpin(button == kGoldButton);
            const auto spin = [&] {
                Enter();
                robot.Tap(kWheel, button);
                robot.Wait(afterTap);
            };
            // The spin runs inside the session that is then quit or killed, so what the next
            // launch shows can come from the save alone.
            PlayAndEnd(killed, spin);
            AwaitFirstScreen();
            // The cost must have survived too: the gold is gone, or one advertisement is counted.
            EXPECT_TRUE(button == kGoldButton ? Player().GoldNumber() == 0 : Count("wheelADSNum") == 1);
            EXPECT_FLOAT_EQ(Player().Mony(), cash) << "the spin is saved with its cost";
            // A spin that stayed pending after being paid would be paid again here.
            Relaunch();
            AwaitFirstScreen();
            EXPECT_FLOAT_EQ(Player().Mony(), cash) << "after a second launch";
        }
}

TEST_F(LuckyWheel, FiveAdvertisementsSpinADayAsTheButtonCounts) {
    Enter();
    Spin(kGoldButton);
    robot.Sdk().SetAdMode(AdMode::Skip);
    robot.Tap(kWheel, kAdButton);
    robot.Wait(1);
    // The skipped advertisement turns nothing; the one spin counted is the free gold one.
    EXPECT_EQ(Count("HadwheelGetNum"), 1);

    robot.Sdk().SetAdMode(AdMode::Reward);
    for (const char* shown : {"0/5", "1/5", "2/5", "3/5", "4/5"}) {
        EXPECT_EQ(AdCount(), shown);
        Spin(kAdButton);
    }
    EXPECT_EQ(AdCount(), "5/5");

    // Empties the record, so that an advertisement found below could come only from the sixth tap.
    Java::TakeCalls();
    robot.Tap(kWheel, kAdButton);
    robot.Wait(0.5);
    EXPECT_FALSE(robot.Sees(kPrize) || robot.Sees(kThanks));
    EXPECT_FALSE(std::ranges::any_of(Java::TakeCalls(),
                                     [](const auto& call) { return call.method == "showRewardAD"; }));
    robot.Tap(UIFormName::WheelADSMaxTipForm, "Mask/Bg/OkBtn");
    EXPECT_FALSE(robot.Sees(UIFormName::WheelADSMaxTipForm));
    // One gold spin and five by advertisement; the refused tap adds to neither count.
    EXPECT_EQ(Count("HadwheelGetNum"), 6);
    EXPECT_EQ(Count("wheelADSNum"), 5);
}

// Spent on 1 March, the wheel stays spent on 28 February, and after it.
TEST_F(LuckyWheel, AClockPutBackStartsNoDay) {
    // The first spin is free, so this gold remains and keeps the gold button with its price in
    // view.
    robot.Store("GoldNumber", PriceOfSpin(1));
    Enter();
    Spin(kGoldButton);
    ASSERT_EQ(Price(), std::to_string(PriceOfSpin(1)));
    Leave();

    // Back, forth and back again leaves the clock one day behind. The two days added after the
    // loop put it one day past the start, which is the first real new day.
    for (const double shift : {-kDay, kDay, -kDay}) {
        SCOPED_TRACE(shift);
        robot.ShiftClock(shift);
        Relaunch();
        Enter();
        EXPECT_EQ(Price(), std::to_string(PriceOfSpin(1)));
        EXPECT_EQ(Count("wheelGetNum"), 1);
        EXPECT_EQ(Count("HadwheelGetNum"), 1);
        Leave();
    }
    robot.ShiftClock(2 * kDay);
    Enter();
    EXPECT_EQ(Price(), "0");
}

TEST_F(LuckyWheel, NoButtonReactsUntilThePrizeIsPaid) {
    Enter();
    Java::RecordCalls();
    for (const std::string_view button : {kGoldButton, kAdButton}) {
        // A second of hammering on the button and on the close button falls within one spin. Both
        // must stay dead, giving two spins in total and one advertisement.
        for (int tap = 0; tap < 20; ++tap) {
            robot.Tap(kWheel, button);
            robot.Wait(0.05);
            robot.Tap(kWheel, "Mask/Bg/CloseBtn");
        }
        AwaitResult();
        Acknowledge();
    }
    EXPECT_EQ(Count("HadwheelGetNum"), 2);
    EXPECT_EQ(std::ranges::count(Java::TakeCalls(), "showRewardAD", &Java::RecordedCall::method), 1);
    Leave();
    EXPECT_FALSE(robot.Sees(kWheel));
}

TEST_F(LuckyWheel, CashBecomesEnergyOutsideCashModeOrWithoutATier) {
    Enter();
    PlayerDataManger& rewards = PlayerDataManger::Instance();
    const RewardTier tier = rewards.GetLeveMonyRewardConfig(KeyName::finished_level_bonus);
    // Takes the day's free spin, which would pay cash, then moves on a day and enters again so
    // that the next call finds another free spin.
    const auto freeSpinPaysCash = [this] {
        const int energy = Player().Strength();
        const float cash = Player().Mony();
        Spin(kGoldButton);
        Leave();
        robot.ShiftClock(kDay);
        Enter();
        // Exactly one of the two must have grown: a replaced prize is neither lost nor paid
        // alongside the cash.
        EXPECT_NE(Player().Mony() > cash, Player().Strength() > energy);
        return Player().Mony() > cash;
    };
    EXPECT_TRUE(freeSpinPaysCash());
    rewards.IsBuyUser = false;
    EXPECT_FALSE(freeSpinPaysCash());
    // The cash spin used one of the three and the energy spin none. The tier was fetched before
    // both, so it refers to the record that the game counts down.
    EXPECT_EQ(tier->lifeLimit, 2) << "of three";

    rewards.IsBuyUser = true;
    // Cash mode is on again, but with no payments left for the day there is no tier to pay from.
    for (const RewardTier& each : rewards.RewardMap["finished_level_bonus"]) each->dayLimit = 0;
    EXPECT_FALSE(freeSpinPaysCash());
}

TEST_F(LuckyWheel, GreetsTheFirstVisitThatLasts) {
    robot.Store("firstEnterWheel", 0);
    Enter();
    // Left after 0.3 s, before the greeting opens. It must neither appear later over the home
    // screen nor count as given, so the next visit still gets it.
    Leave();
    robot.Wait(1);
    EXPECT_FALSE(robot.Sees(kIntro));

    Enter();
    robot.Wait(1);
    robot.Tap(kIntro, "Mask/Bg/OkBtn");
    robot.Wait(0.45);
    const Vec2 flying = robot.WindowRect(robot.Require(Robot::Join(kIntro, "Phone"))).Center();
    // The phone flies to its icon on the wheel and is nearly there after 0.45 s; the greeting
    // closes right after.
    EXPECT_LT(glm::distance(flying, robot.WindowRect(Part("rotaRoot/phone/Icon")).Center()), 30);
    robot.Wait(0.1);
    EXPECT_FALSE(robot.Sees(kIntro));

    Leave();
    Enter();
    robot.Wait(1);
    EXPECT_FALSE(robot.Sees(kIntro));
}

TEST_F(LuckyWheel, ClicksAtThePegsUnlessSoundIsOff) {
    Enter();
    const auto audibleClicks = [this](std::string_view button) {
        // Drops the sounds played so far, so that the count covers this spin alone.
        Audio::TakePlayed();
        Spin(button);
        return std::ranges::count(Audio::TakePlayed(), Audio::Played{"Musice/dian"});
    };
    // Six pegs pass in a turn, so 4 * 6 + 5 = 29 clicks are expected for this first spin.
    EXPECT_EQ(audibleClicks(kGoldButton), 4 * 6 + 5) << "four turns, and on to the last sector";
    // The stored 1 means muted, not on.
    robot.Store("soundOn", 1);
    EXPECT_EQ(audibleClicks(kAdButton), 0);
}

}  // namespace
}  // namespace pw
