/*
 * Builds reward tiers, lets the managers pick one for a scene, and checks which tier comes out as
 * limits and totals change. A pick leaves the limits as they are; GetRewardSucess uses up one
 * grant, and the setters of PlayerData and PhoneModuieData move the totals that are held against
 * the caps, so a test has to make those calls itself between two picks. The first tests use small
 * handmade tiers, the next ones load the real configuration and relaunch to see what was stored,
 * and the economy tests play through the shipped tiers. Weighted draws and shuffling are checked
 * at the end without any player state.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/storage/preferences.h"
#include "state/player/encrypted_store.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"
#include "state/service_settings.h"
#include "state/state_test.h"

namespace pw {
namespace {

PlayerDataManger& Rewards() { return PlayerDataManger::Instance(); }
// Gives 0 for no tier, so the handmade tiers that are checked through it have levels from 1 up.
int LevelOf(const RewardTier& tier) { return tier ? tier->rewardLevel : 0; }

class TierSelection : public StateTest {
protected:
    /// Makes these the tiers of the scene "s". Every cap is 10, the pear's 3.
    static void Use(const std::vector<RewardConfigDTO>& tiers) {
        // The fruits that are not named keep their default cap. The fruit and slot machine tests
        // use tomato and corn for that case.
        UserRewardConfigDTO config{0, 0, 10, 10, 10, 10, 10, {.pear = 3}};
        std::vector<int> levels;
        for (const RewardConfigDTO& tier : tiers) {
            // Each tier is copied into an object of its own, because grants are counted down in
            // the tier itself and must not reach the caller's list.
            config.configList.push_back(std::make_shared<RewardConfigDTO>(tier));
            // Lists a level once, in the order in which it first appears. Tiers of levels 3, 1, 2
            // give exactly that list, so picking the lowest level is left to the code under test.
            if (!std::ranges::count(levels, tier.rewardLevel)) levels.push_back(tier.rewardLevel);
        }
        // The scene appears a second time with no levels. The tests still expect its tiers, so an
        // empty repeat must not wipe out the first entry.
        config.sceneList = {{"s", levels}, {"s", {}}};
        // The copy shares its tier objects with the local config, so the stored configuration and
        // the map built on the next line speak of the same tiers.
        Rewards().userRewardConfigDTO = config;
        Rewards().SaveRewardMap(config);
    }
};

TEST_F(TierSelection, TheLowestLevelWithGrantsLeftComesFirst) {
    Use({{.rewardLevel = 3, .bonus = 1, .dayLimit = 1, .lifeLimit = 9},
         {.rewardLevel = 1, .bonus = 1, .dayLimit = 2, .lifeLimit = 9},
         {.rewardLevel = 2, .bonus = 1, .dayLimit = 9, .lifeLimit = 1}});
    // Level 1 has two grants for the day, level 2 one for its lifetime and level 3 one for the
    // day, which gives 1, 1, 2, 3 and then nothing. The last round passes an empty tier to
    // GetRewardSucess, which has to accept it.
    for (const int level : {1, 1, 2, 3, 0}) {
        const RewardTier tier = Rewards().GetLeveMonyRewardConfig("s");
        EXPECT_EQ(LevelOf(tier), level);
        LoadConigDataMrg::GetRewardSucess(tier);
    }
    // By now level 2 has 8 daily grants and no lifetime grant left, while levels 1 and 3 have used
    // up their day.
    EXPECT_EQ(LevelOf(Rewards().GetRedPackeRewardConfig("s")), 2) << "red packets ignore the lifetime limit";
    EXPECT_FALSE(Rewards().GetLeveMonyRewardConfig("unknown"));
}

TEST_F(TierSelection, ATierThatReachesTheCapTakesItsLevelWithIt) {
    Use({{.rewardLevel = 1, .bonus = 0.5f, .goldCoin = 2, .dayLimit = 1, .lifeLimit = 1},
         {.rewardLevel = 1, .bonus = 0.1f, .goldCoin = 1, .dayLimit = 1, .lifeLimit = 1},
         {.rewardLevel = 2, .bonus = 0.25f, .goldCoin = 1, .dayLimit = 1, .lifeLimit = 1}});
    // With 9.5 in cash and 8 gold, the first tier would bring both to exactly 10, and reaching the
    // cap already counts as too much. The second tier would fit with 9.6 and 9, yet these two
    // picks drop all of level 1 and go on to level 2.
    PlayerData::Intance().SetMony(9.5f);
    PlayerData::Intance().SetGoldNumber(8);
    EXPECT_EQ(LevelOf(Rewards().GetLeveMonyRewardConfig("s")), 2);
    EXPECT_EQ(LevelOf(Rewards().GetLeveEndRewardConfig("s")), 2);

    // This pick passes over the first tier alone and still finds the second one of level 1. The
    // exact comparison holds because the bonus is stored and never calculated with.
    EXPECT_EQ(Rewards().GetStickRewardConfig("s")->bonus, 0.1f);
    EXPECT_EQ(LevelOf(Rewards().GetRewardConfig("s")), 1);
    // GetRewardConfig goes by this stored number: the 8 gold set above did not stop it. Now 8 + 2
    // reaches the cap, and it gives nothing instead of moving on to level 2.
    Preferences::SetInt("MyGoldCoin", 8);
    EXPECT_FALSE(Rewards().GetRewardConfig("s"));
}

TEST_F(TierSelection, AFruitWithoutACapIsTakenOnlyWhenItsLevelHasNoOther) {
    Use({{.rewardLevel = 1, .fruit = "tomato", .dayLimit = 9, .lifeLimit = 9},
         {.rewardLevel = 1, .fruit = "pear", .dayLimit = 9, .lifeLimit = 9},
         {.rewardLevel = 2, .fruit = "tomato", .dayLimit = 9, .lifeLimit = 9}});
    // No grant is counted here, so the limits of 9 play no part and only the fruits held change.
    // After two pears a third would reach the cap of 3, which rules out level 1 together with its
    // tomato. Level 2 has nothing but a tomato, so there it is taken.
    for (const auto& [level, fruit] : {std::pair{1, "pear"}, {1, "pear"}, {2, "tomato"}}) {
        const RewardTier tier = Rewards().GetFruitRewardConfig("s");
        ASSERT_EQ(LevelOf(tier), level);
        EXPECT_EQ(tier->fruit, fruit);
        PlayerData::Intance().SetFruit(tier->fruit);
    }
}

// Cash and gold need both limits and have to stay below the cap: 9 passes, 10 does not. A ticket
// needs only the daily limit. A fruit with a cap pays while it has grants, but corn, which has
// none, is refused with a lifetime grant and paid without one.
TEST_F(TierSelection, TheSlotMachineChecksEachKindItsOwnWay) {
    const struct {
        RewardConfigDTO tier;
        bool pays;
    } cases[] = {{{.bonus = 9, .dayLimit = 1, .lifeLimit = 1}, true},
                 {{.bonus = 10, .dayLimit = 1, .lifeLimit = 1}, false},
                 {{.bonus = 1, .dayLimit = 1}, false},
                 {{.goldCoin = 9, .dayLimit = 1, .lifeLimit = 1}, true},
                 {{.goldCoin = 10, .dayLimit = 1, .lifeLimit = 1}, false},
                 {{.goldCoin = 1, .dayLimit = 1}, false},
                 {{.fruit = "pear", .dayLimit = 1, .lifeLimit = 1}, true},
                 {{.fruit = "corn", .dayLimit = 1, .lifeLimit = 1}, false},
                 {{.fruit = "tomato", .dayLimit = 1, .lifeLimit = 1}, false},
                 {{.fruit = "corn", .dayLimit = 1}, true},
                 {{.ticket = 1, .dayLimit = 1}, true},
                 {{.ticket = 1, .lifeLimit = 1}, false}};
    for (const auto& [tier, pays] : cases) {
        // Replaces the whole configuration, so no case sees the tier of the one before.
        Use({tier});
        // These tiers set no level, so the pointer itself is checked and not LevelOf, where 0
        // stands for no tier.
        EXPECT_EQ(Rewards().GetLotteryRewardConfig("s") != nullptr, pays) << ToJsonText(tier);
    }
}

TEST_F(TierSelection, PiecesGoByStageOrByKindAndStopShortOfEitherCap) {
    Use({{.rewardLevel = 1, .phoneFragment = 2, .dayLimit = 1, .stage = 2},
         {.rewardLevel = 2, .giftFragment = 4, .dayLimit = 1, .stage = 1},
         {.rewardLevel = 3, .giftFragment = 1, .dayLimit = 1}});
    // A stage other than 0 picks the tier of that stage. With stage 0 the flag decides by kind:
    // false finds the phone pieces of level 1, true the gift pieces of level 2.
    EXPECT_EQ(LevelOf(Rewards().GetPhoneRewardConfig("s", 1, false)), 2);
    EXPECT_EQ(LevelOf(Rewards().GetPhoneRewardConfig("s", 0, false)), 1);
    EXPECT_EQ(LevelOf(Rewards().GetPhoneRewardConfig("s", 0, true)), 2);
    EXPECT_EQ(LevelOf(Rewards().GetPhoneSignRewardConfig("s", 2)), 1);
    EXPECT_FALSE(Rewards().GetPhoneSignRewardConfig("s", 3));

    // With 6 gift pieces the 4 of level 2 would reach the cap of 10. A pick by stage then has
    // nothing else to offer, while a pick by kind goes on to level 3, since 6 + 1 stays below.
    PhoneModuieData::Instance().SetAllgiftFragment(6);
    EXPECT_FALSE(Rewards().GetPhoneRewardConfig("s", 1, false));
    EXPECT_FALSE(Rewards().GetPhoneSignRewardConfig("s", 1));
    EXPECT_EQ(LevelOf(Rewards().GetPhoneRewardConfig("s", 0, true)), 3);
}

// Loads the configuration as a start of the game does, so each test begins with fresh limits.
class RewardLoading : public StateTest {
protected:
    RewardLoading() { LoadConigDataMrg::LoadUserRewardFromLocal(); }

    void Relaunch(double secondsLater = 0) {
        // The restart comes first, so that the load after it has to rely on what was stored and on
        // the new time.
        Restart(secondsLater);
        LoadConigDataMrg::LoadUserRewardFromLocal();
    }

    // Picks anew on each call, so the result can be another tier after a grant. Keep the pointer
    // to stay with one tier.
    static RewardTier Gold() { return Rewards().GetLeveEndRewardConfig(KeyName::finished_level_gold_coin); }
};

TEST_F(RewardLoading, ANewDayRestoresDailyLimitsAtOnceAndLifetimeLimitsNever) {
    // A copy by value, because the grants below count down in the very object that Gold() points
    // to.
    const RewardConfigDTO fresh = *Gold();
    for (int i = 0; i < fresh.dayLimit; ++i) LoadConigDataMrg::GetRewardSucess(Gold());
    Relaunch();
    // No time has passed, so the used-up day must still be used up after a relaunch and a higher
    // level is next.
    EXPECT_GT(LevelOf(Gold()), fresh.rewardLevel);

    // The first relaunch is a day later and restores the daily limit. The second is on that same
    // day and shows that the restored limits were stored and that the lifetime limit is not
    // reduced or refilled again.
    for (const double later : {kDay, 0.0}) {
        Relaunch(later);
        EXPECT_EQ(LevelOf(Gold()), fresh.rewardLevel);
        EXPECT_EQ(Gold()->dayLimit, fresh.dayLimit);
        EXPECT_EQ(Gold()->lifeLimit, fresh.lifeLimit - fresh.dayLimit);
    }
}

TEST_F(RewardLoading, LimitsBelowNoneAreKeptAsStoredAndTheLowestIsNotCountedPast) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    const RewardTier tier = Gold();
    const RewardConfigDTO fresh = *tier;
    // One grant takes -4 to -5, but the lowest int has to stay as it is, because subtracting one
    // from it would overflow.
    tier->dayLimit = -4;
    tier->lifeLimit = kLowest;
    LoadConigDataMrg::GetRewardSucess(tier);

    // Finds the tier again by level and gold. Its limits have changed, and a pick would not return
    // a tier without grants, so the whole list is searched.
    const auto same = [&](const RewardTier& other) {
        return other->rewardLevel == fresh.rewardLevel && other->goldCoin == fresh.goldCoin;
    };
    // On the same day -5 comes back as stored. A day later the daily limit is fresh again, while
    // the lifetime limit still has its lowest value.
    for (const auto& [later, dayLimit] : {std::pair{0.0, -5}, {kDay, fresh.dayLimit}}) {
        Relaunch(later);
        const auto& tiers = Rewards().userRewardConfigDTO.value().configList;
        const auto stored = std::ranges::find_if(tiers, same);
        ASSERT_NE(stored, tiers.end());
        EXPECT_EQ((*stored)->dayLimit, dayLimit) << later;
        EXPECT_EQ((*stored)->lifeLimit, kLowest) << later;
    }
}

TEST_F(RewardLoading, AnUnreadableConfigurationIsReplacedOnAnyDay) {
    const std::string fresh = ToJsonText(Rewards().userRewardConfigDTO);
    // The broken texts are an empty one, one cut short, a bare null, an object without fields, a
    // list holding a null tier and an array in place of the object. The relaunch after each is on
    // the same day, so the repair must not wait for a new one.
    for (const char* broken : {"", "{\"configList\":[{", "null", "{}", R"({"configList":[null]})", "[1]"}) {
        for (const bool pristineToo : {false, true}) {
            PlayerPrefsMgr::Instance().SetString(LoadConigDataMrg::kCurrentKey, broken);
            // Spoils the pristine copy as well, writing straight to Preferences under the hashed
            // name, so that neither stored text can serve as the source.
            if (pristineToo) Preferences::SetString(ToHex(Md5(LoadConigDataMrg::kPristineKey)), "!");
            Relaunch();
            // Comparing inside EXPECT_TRUE keeps a failure short: it prints the broken text and
            // not two whole configurations.
            EXPECT_TRUE(ToJsonText(Rewards().userRewardConfigDTO) == fresh) << broken;
            EXPECT_TRUE(PlayerPrefsMgr().GetString(LoadConigDataMrg::kCurrentKey) == fresh) << broken;
        }
    }
}

TEST_F(RewardLoading, AnotherScrambleKeyIsAFaultAndNoRewards) {
    // The fixture has already loaded and stored a configuration with the usual key. Without
    // deleting it, the load below could be served from there and never need the changed key.
    Preferences::DeleteAll();
    Restart();
    kScrambleKey.Set("different");
    LoadConigDataMrg::LoadUserRewardFromLocal();
    ExpectFault("Data/reward3");
    EXPECT_FALSE(Gold());
}

TEST(Scrambling, WorksOnUtf16Units) {
    // U+00E9 ^ 'a' is U+0088, and the key moves on by one unit, not by two bytes.
    EXPECT_EQ(LoadConigDataMrg::TextDecrypt("\u00e9b ", "abc"), std::string("\u0088\0C", 4));
}

/// The promises of the tiers that the game ships with.
class RewardEconomy : public RewardLoading {
protected:
    /// Credits the tier as the prize page does, and tells what it paid, such as "phone 2".
    static std::string TakePieces(const RewardTier& tier) {
        if (!tier) return "no tier";
        PhoneModuieData& page = PhoneModuieData::Instance();
        // Later picks hold these totals against the caps, so they have to grow with each prize.
        page.SetAllphoneFragment(page.AllphoneFragment() + tier->phoneFragment);
        page.SetAllgiftFragment(page.AllgiftFragment() + tier->giftFragment);
        LoadConigDataMrg::GetRewardSucess(tier);
        // A tier without pieces gives an empty text, which is a miss and differs from "no tier".
        // One with both kinds would give a joined text that none of the expectations accept.
        return (tier->phoneFragment ? fmt::format("phone {}", tier->phoneFragment) : "") +
               (tier->giftFragment ? fmt::format("earphone {}", tier->giftFragment) : "");
    }
};

TEST_F(RewardEconomy, EverySceneHasATierOfItsKind) {
    EXPECT_GT(Rewards().GetLeveMonyRewardConfig(KeyName::finished_level_bonus)->bonus, 0);
    EXPECT_GT(Gold()->goldCoin, 0);
    EXPECT_GT(Rewards().GetRedPackeRewardConfig(KeyName::pass_level_red_packet)->redPacketMoney, 0);
    EXPECT_GT(Rewards().GetStickRewardConfig(KeyName::pass_level_ticket)->ticket, 0);

    // The lucky wheel shows a hundredth of the amount with two decimals.
    for (const RewardTier& tier : Rewards().RewardMap.at("finished_level_bonus"))
        EXPECT_TRUE(tier->bonus >= 1 && tier->bonus == std::floor(tier->bonus)) << tier->rewardLevel;

    std::set<std::string> kinds;
    // Nothing is credited or counted during the spins, so limits and totals stay put and the
    // variety comes from the draw alone.
    for (int spin = 0; spin < 200; ++spin) {
        const RewardTier tier = Rewards().GetLotteryRewardConfig("lottery");
        ASSERT_TRUE(tier);
        kinds.insert(tier->bonus > 0       ? "cash"
                     : tier->goldCoin      ? "gold"
                     : tier->ticket        ? "ticket"
                     : tier->fruit.empty() ? "miss"
                                           : "fruit");
    }
    // A set is sorted, so the names are in alphabetical order. A "miss" among them would fail the
    // test.
    EXPECT_THAT(kinds, testing::ElementsAre("cash", "fruit", "gold", "ticket"));
}

TEST_F(RewardEconomy, TheRoadHandsOutAllFruitsAndThenMore) {
    for (size_t i = 0; i < PlayerData::AllFruitName.size(); ++i) {
        const RewardTier tier = Rewards().GetFruitRewardConfig(KeyName::pass_level_fruit);
        ASSERT_TRUE(tier);
        PlayerData::Intance().SetFruit(tier->fruit);
        LoadConigDataMrg::GetRewardSucess(tier);
        // After the eleventh fruit a day passes, so the rest also depends on the fruits held and
        // the used grants outliving a relaunch.
        if (i == 10) Relaunch(kDay);
    }
    EXPECT_EQ(PlayerData::Intance().HadFruitShow(), 25);
    EXPECT_TRUE(Rewards().GetFruitRewardConfig(KeyName::pass_level_fruit));
}

TEST_F(RewardEconomy, BothPrizesCanBeWonWithAmountsThatThePageCanShow) {
    using namespace KeyNameSaverData;
    const auto ofASlot =
        testing::AnyOf("phone 1", "phone 2", "phone 10", "earphone 1", "earphone 2", "earphone 4");

    // The spin number is passed as the stage. A miss is allowed here, but each of the 110 spins
    // needs a tier of its own, since "no tier" matches nothing.
    for (int spin = 1; spin <= 110; ++spin)
        EXPECT_THAT(TakePieces(Rewards().GetPhoneRewardConfig(lottery_wheel_70_less, spin, false)),
                    testing::AnyOf(ofASlot, ""))
            << spin;
    for (int task = 0; task < 3; ++task)
        EXPECT_EQ(TakePieces(Rewards().GetPhoneRewardConfig(lottery_wheel_task_3, 0, false)), "phone 1");
    for (int day = 1; day <= 7; ++day) {
        // Each sign-in happens on a new day, and the pieces won so far have to survive all seven
        // relaunches for the totals at the end.
        Relaunch(kDay);
        EXPECT_THAT(TakePieces(Rewards().GetPhoneSignRewardConfig(sign_in, day)), ofASlot) << day;
    }
    EXPECT_FALSE(Rewards().GetPhoneSignRewardConfig(sign_in, 8)) << "the page has seven cells";

    // One bag of a hundred later spins holds ten wins.
    for (int win = 0; win < 10; ++win)
        EXPECT_THAT(TakePieces(Rewards().GetPhoneRewardConfig(lottery_wheel_70_greater, 0, true)), ofASlot);
    // These totals add up everything credited above, so taking out or shortening one of the loops
    // can bring them below 100.
    EXPECT_GE(PhoneModuieData::Instance().AllphoneFragment(), 100);
    EXPECT_GE(PhoneModuieData::Instance().AllgiftFragment(), 100);
}

using WeightedDraws = EngineTest;

TEST_F(WeightedDraws, EveryHundredDrawsMatchTheWeightsAndASmallGroupComesEarly) {
    // The weights are shares of a hundred and the groups count from 1, so this bag gives 1 ten
    // times, 2 never and 3 ninety times. The same bag serves all three cycles and has to refill
    // itself after each hundred.
    ProbabilityValue bag({10, 0, 90});
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::vector<int> draws(100);
        std::ranges::generate(draws, [&] { return bag.GetRandom(); });
        // All ten draws of the small group have to fall within the first fifty of each hundred.
        EXPECT_EQ(std::count(draws.begin(), draws.begin() + 50, 1), 10);
        EXPECT_EQ(std::ranges::count(draws, 3), 90);
    }
    // GetGear adds up the weights: 1 to 10 is the first group, 11 to 100 the third, since the
    // second covers no number, and 101 lies outside and gives 0.
    EXPECT_EQ(bag.GetGear(10), 1);
    EXPECT_EQ(bag.GetGear(11), 3);
    EXPECT_EQ(bag.GetGear(101), 0);
    // Weights that add up to 90 are refused with -1. So are 150 and -50, although their sum is
    // 100.
    EXPECT_EQ(ProbabilityValue({50, 40}).GetRandom(), -1);
    EXPECT_EQ(ProbabilityValue({150, -50}).GetRandom(), -1);
}

TEST_F(WeightedDraws, ShufflingMakesOneSwapForEachItem) {
    // The object is const, so each round starts again from 0, 1, 2.
    const Item<int> boxes({0, 1, 2});
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 60; ++i) orders.insert(boxes.GetDisruptedItems());
    // Three swaps of two different places always amount to an odd permutation, and three items
    // have just these three. The original order or a rotation would mean that an item was swapped
    // with itself.
    EXPECT_EQ(orders, (std::set<std::vector<int>>{{0, 2, 1}, {1, 0, 2}, {2, 1, 0}}));
    EXPECT_THAT(Item<int>({7}).GetDisruptedItems(), testing::ElementsAre(7));
}

}  // namespace
}  // namespace pw
