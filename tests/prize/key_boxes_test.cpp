/*
 * Plays the box game, in which a key opens a box that holds gold, cash or nothing, and an
 * advertisement brings more keys. Cash comes from a reward tier with limited grants, which Stock
 * replaces so that a test knows the sum and how often it can be paid. The stored count
 * "keyBoxItemOpenFor3" separates the first three boxes from the later ones, which follow other
 * odds. The tests set both before entering the form, then follow keys, money and remaining grants,
 * also across a quit or a kill.
 */
#include <functional>
#include <set>

#include "engine/ui/pictures/image.h"
#include "prize/key_boxes/key_box_rules.h"
#include "state/rewards/player_data_manager.h"
#include "support/game/home_test.h"

namespace pw {
namespace {

constexpr std::string_view kForm = UIFormName::KeyBoxOpenForm;
constexpr std::string_view kAd = "BG/ADSBtn", kNoThanks = "BG/NoBtn", kCash = "BG/RedeemBtn/monyFly/Text";

class KeyBoxes : public HomeTest {
protected:
    void SetUp() override { OpenHome(4, 4); }

    /// Makes this the only cash tier.
    static RewardTier Stock(float bonus, int grants) {
        const auto tier = std::make_shared<RewardConfigDTO>(
            RewardConfigDTO{.bonus = bonus, .dayLimit = grants, .lifeLimit = grants});
        PlayerDataManger::Instance().RewardMap["finished_level_bonus"] = {tier};
        return tier;
    }

    void Enter() {
        robot.Open(kForm);
        robot.Wait(0.3);
    }

    static std::string Box(int index) { return "BG/BoxRoot/#" + std::to_string(index); }
    std::string Reward(int index) { return robot.Text(kForm, Box(index) + "/rewardRoot/Text"); }

    void TapBoxes(std::initializer_list<int> indices) {
        for (const int index : indices) robot.Tap(kForm, Box(index) + "/ItemBtn");
    }

    // The buttons are blocked for two seconds after the boxes open, hence the wait of 2.1. The
    // double tap must count as one.
    void WatchAd() {
        robot.Wait(2.1);
        EXPECT_EQ(TapTwice(kForm, kAd), 1);
        robot.Wait(0.6);
    }
};

TEST_F(KeyBoxes, AfterTheFirstThreeOneInFiveHoldsCashWhileThereIsAny) {
    robot.Store("keyBoxItemOpenFor3", 3);
    Stock(1, 0);
    std::set<int> amounts;
    // The whole numbers from 25 to 75 are 51 values. With even odds, 800 draws miss any of them
    // with a chance of about 51 x (50/51)^800, less than one in 100,000.
    for (int i = 0; i < 800; ++i) amounts.insert(GetRewardType().needAddGold);
    EXPECT_EQ(amounts.size(), 51u);
    EXPECT_EQ(*amounts.begin(), 25);
    EXPECT_EQ(*amounts.rbegin(), 75);

    const RewardTier tier = Stock(1, 1000);
    int cash = 0;
    for (int i = 0; i < 200; ++i) cash += GetRewardType().ItemRewardType == boxRewardType::mony;
    // A fifth of 200 is 40, with a standard deviation of sqrt(200 x 0.2 x 0.8), about 5.7, so 17
    // allows three of them. The 1000 grants cannot run out in 200 draws.
    EXPECT_NEAR(cash, 40, 17);
    EXPECT_EQ(tier->lifeLimit, 1000 - cash);
}

TEST_F(KeyBoxes, TheFirstThreeHoldCashOrNothingAndEachTakesOneKey) {
    Stock(2.5f, 2);
    Player().SetRaffleCardNumber(7);
    Enter();
    // Seven keys were set, yet 2 are left after one box, so entering keeps three at most. The
    // second tap on the open box takes none.
    TapBoxes({4, 4});
    EXPECT_EQ(Player().RaffleCardNumber(), 2);
    EXPECT_EQ(robot.Require(kForm).Child<Image>("BG/KeyNumRoot/key1")->GetSprite().Name(), "UI/key_off");
    EXPECT_EQ(robot.Require(kForm).Child<Image>("BG/KeyNumRoot/key2")->GetSprite().Name(), "UI/key_on");
    // Boxes 0 and 8 use up the last two keys. Box 1 finds none, so it stays closed and the message
    // appears.
    TapBoxes({0, 8, 1});
    EXPECT_EQ(robot.Text(UIPathName::PhoneTost, "Mask/Text"), "No keys left");

    robot.Wait(1.7);
    robot.Tap(kForm, kNoThanks);
    robot.Wait(1);
    ASSERT_TRUE(robot.Sees(kForm)) << "the buttons are blocked for two seconds";
    // The tier had two grants, so the third box is empty: the first three never fall back to gold.
    // Two times 2.50 makes the 5 below.
    EXPECT_EQ(Reward(4) + "," + Reward(0) + "," + Reward(8), "2.50,2.50,");
    EXPECT_TRUE(robot.Sees(kForm, Box(1) + "/box"));
    EXPECT_FLOAT_EQ(Player().Mony(), 5);
    EXPECT_EQ(Player().GoldNumber(), 0);
    EXPECT_EQ(robot.Text(kForm, kCash), "5.00");
    EXPECT_EQ(robot.Text(kForm, "BG/RedeemBtn/localMoney/Text"), " ≈$ 0.05 ");

    robot.Tap(kForm, kNoThanks);
    robot.Wait(0.1);
    EXPECT_FALSE(robot.Sees(kForm));
    EXPECT_TRUE(robot.Sees(UIFormName::BoxSuccessForm));
}

TEST_F(KeyBoxes, AdvertisementsGiveKeysUntilEveryBoxIsOpen) {
    robot.Store("keyBoxItemOpenFor3", 3);
    Stock(1, 0);
    Enter();
    TapBoxes({0, 1, 2});
    robot.Sdk().SetAdMode(AdMode::Skip);
    WatchAd();
    EXPECT_EQ(Player().RaffleCardNumber(), 0);

    robot.Sdk().SetAdMode(AdMode::Reward);
    // Three keys at the start and two from each of three advertisements open all nine boxes: 0 to
    // 2, then 3 and 4, 5 and 6, 7 and 8.
    for (const int next : {3, 5, 7}) {
        WatchAd();
        EXPECT_EQ(Player().RaffleCardNumber(), 2);
        EXPECT_FALSE(robot.Sees(kForm, kNoThanks));
        TapBoxes({next, next + 1});
    }
    robot.Wait(2.3);
    int gold = 0;
    // Without cash in stock each of the nine texts is a whole number. An empty one would make stoi
    // throw.
    for (int index = 0; index < 9; ++index) gold += std::stoi(Reward(index));
    EXPECT_EQ(Player().GoldNumber(), gold);
    EXPECT_EQ(robot.Text(kForm, "BG/GoldRoot/bg/GoldText"), std::to_string(gold));
    EXPECT_FALSE(robot.Sees(kForm, kAd));
    EXPECT_TRUE(robot.Sees(kForm, kNoThanks));
}

TEST_F(KeyBoxes, MayBeClosedAtAnyStage) {
    // The three moments are right after a tap, 1.5 seconds into the opening, and just after the
    // advertisement is requested. The wait after closing lets whatever is still pending run
    // against the closed form, where it must raise no fault.
    const std::function<void()> stages[] = {[&] { TapBoxes({0}); }, [&] { TapBoxes({0}), robot.Wait(1.5); },
                                            [&] {
                                                TapBoxes({0, 1, 2}), robot.Wait(2.1), robot.Tap(kForm, kAd);
                                            }};
    for (const auto& reach : stages) {
        Enter();
        reach();
        CloseForm(kForm);
        robot.Wait(1.5);
        EXPECT_TRUE(robot.TakeFaults().empty());
    }
}

TEST_F(KeyBoxes, AnOpenedBoxPaysItsSpentTierOnceThoughTheFormClosesOrTheGameQuitsOrIsKilled) {
    const struct {
        std::string_view how;
        double opened;  // seconds before the end
        std::function<void()> end;
    } ways[] = {{"closed", 0.5, [&] { CloseForm(kForm); }},
                {"quit", 0.7, [&] { Relaunch(); }},
                {"quit once paid", 2, [&] { Relaunch(); }},
                {"closed once paid, then quit", 2, [&] { CloseForm(kForm), robot.Wait(0.1), Relaunch(); }},
                {"killed", 0.7, {}},
                {"killed once paid", 2, {}}};
    for (const auto& [how, opened, end] : ways) {
        SCOPED_TRACE(how);
        const auto open = [&] {
            AwaitFirstScreen();
            OpenHome(4, 4);
            // The ways run one after another, so money, box count and tier are all reset here.
            // With the count at 0 the box is one of the first three and holds cash.
            Player().SetMony(0);
            robot.Store("keyBoxItemOpenFor3", 0);
            const RewardTier tier = Stock(2.5f, 2);
            Enter();
            TapBoxes({0});
            robot.Wait(opened);
            EXPECT_EQ(tier->dayLimit, 1) << "the tier is spent as the box opens";
        };
        if (end) {
            open();
            end();
        } else {
            PlayAndKill(open);
        }
        AwaitFirstScreen();
        robot.Wait(2);
        EXPECT_EQ(StoredInt("keyBoxItemOpenFor3"), 1);
        // Exactly one payment: 0 would mean the box was lost, 5 that it was paid both before and
        // after the end. The further launch shows that nothing is left over to be paid again.
        EXPECT_FLOAT_EQ(Player().Mony(), 2.5f);
        Relaunch();
        AwaitFirstScreen();
        EXPECT_FLOAT_EQ(Player().Mony(), 2.5f) << "after a second launch";
    }
}

TEST_F(KeyBoxes, TheTipsOfBothBoxGamesCloseAtOk) {
    // The first entry spells out std::pair because it sets the element type of the list; the
    // second is converted to it.
    for (const auto& [form, button] : {std::pair{UIFormName::KeyBoxTipForm, "Mask/Bg/OKBtn"},
                                       {UIFormName::SupplyBoxTipForm, "BG/OkBtn"}}) {
        robot.Open(form);
        robot.Wait(0.3);
        robot.Tap(form, button);
        robot.Wait(0.1);
        EXPECT_FALSE(robot.Sees(form));
    }
}

}  // namespace
}  // namespace pw
