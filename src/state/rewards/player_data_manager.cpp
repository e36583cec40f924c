/*
 * Sorts the configured reward tiers by scene and picks the one that can be paid now, by its
 * remaining grants and by the player's total against a cap. `SaveRewardMap` has to run before a
 * selection can find anything, and `userRewardConfigDTO` must be set before a cap is read. Grants
 * are tested again at each selection, since they can run out after the map was built. Selecting
 * only reads; the tier is used up elsewhere.
 */
#include "state/rewards/player_data_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/maths/random.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

using Tiers = std::vector<RewardTier>;

constexpr const char* kNoReward = "档位表中没有这个场景的奖励";
constexpr const char* kCashChosen = "获得红包档位：";
constexpr const char* kPhoneChosen = "获得抽手机档位：";

// Looks at the day's grants alone: a tier with a `lifeLimit` of 0 can pass here but not in `Left`.
bool LeftToday(const RewardConfigDTO& tier) { return tier.dayLimit > 0; }
bool Left(const RewardConfigDTO& tier) { return tier.dayLimit > 0 && tier.lifeLimit > 0; }

// The total must stay strictly below the cap: with a cap of 100, 90 plus 9 fits and 90 plus 10
// does not. The 64-bit sum cannot overflow.
bool StaysBelow(int total, int amount, int cap) { return int64_t{total} + amount < cap; }

// The test gets the tier itself, so the list must hold no null; `SaveRewardMap` leaves those out.
template <class Test>
RewardTier First(const Tiers& tiers, Test test) {
    const auto found = std::ranges::find_if(tiers, [&](const RewardTier& tier) { return test(*tier); });
    return found == tiers.end() ? nullptr : *found;
}

/// What `choose` takes from the tiers of the lowest level at which it takes any.
template <class Choose>
RewardTier FromLowestLevel(const Tiers& tiers, Choose choose) {
    // The map puts the levels in ascending order, while tiers of the same level keep their order
    // in the scene.
    std::map<int, Tiers> levels;
    for (const RewardTier& tier : tiers) levels[tier->rewardLevel].push_back(tier);
    for (const auto& level : levels)
        if (RewardTier tier = choose(level.second)) return tier;
    return nullptr;
}

/// Each level puts up only its first available tier; if that does not fit, the level is passed over.
template <class Available, class Fits>
RewardTier LowestThatFits(const Tiers& tiers, Available available, Fits fits) {
    return FromLowestLevel(tiers, [&](const Tiers& level) {
        const RewardTier tier = First(level, available);
        return tier && fits(*tier) ? tier : nullptr;
    });
}

// Finds a stage's tier whatever its level, and leaves the caps to the caller.
RewardTier OfStage(const Tiers& tiers, int stage) {
    return First(tiers, [stage](const auto& tier) { return LeftToday(tier) && tier.stage == stage; });
}

// Passes the tier through, so it can wrap a return value. Null logs the same error whether the
// scene is unknown, used up or over its cap.
RewardTier Logged(std::string_view prefix, RewardTier tier) {
    if (tier)
        Log::Info(fmt::format("{}{}--dayLimit:{}", prefix, tier->rewardLevel, tier->dayLimit));
    else
        Log::Error(kNoReward);
    return tier;
}

}  // namespace

PlayerDataManger& PlayerDataManger::Instance() { return PerRun<PlayerDataManger>(); }

void PlayerDataManger::SaveRewardMap(const UserRewardConfigDTO& config) {
    RewardMap.clear();
    for (const RewardSceneDTO& scene : config.sceneList) {
        Tiers tiers;
        // The scene's own level list sets the order of its tiers, and `configList` only the order
        // within a level.
        for (const int level : scene.rewardLevelList)
            for (const RewardTier& tier : config.configList)
                if (tier && tier->rewardLevel == level && LeftToday(*tier)) tiers.push_back(tier);
        // The first entry for a scene wins if it is listed twice. A scene with no tiers left still
        // gets an empty list, so it counts as known.
        RewardMap.try_emplace(scene.forScene, std::move(tiers));
    }
    // The trip through JSON turns the limits into a map from name to cap, which `FruitFits`
    // searches with the tier's `fruit`.
    FruitLimitMap = FromJson<std::map<std::string, int>>(ToJson(config.fruitLimit));
}

RewardTier PlayerDataManger::GetLeveMonyRewardConfig(std::string_view scene) const {
    const auto fits = [this](const auto& tier) { return CashFits(tier); };
    return Logged(kCashChosen, LowestThatFits(TiersOf(scene), Left, fits));
}

RewardTier PlayerDataManger::GetLeveEndRewardConfig(std::string_view scene) const {
    const auto fits = [this](const auto& tier) { return GoldFits(tier); };
    return Logged("获得金币档位：", LowestThatFits(TiersOf(scene), Left, fits));
}

RewardTier PlayerDataManger::GetRedPackeRewardConfig(std::string_view scene) const {
    const auto fits = [this](const auto& tier) {
        // The balance is the same cash that `CashFits` reads, already cut at `bonusGeneralLimit`,
        // but it is held against a cap of its own.
        return tier.redPacketMoney + PlayerData::Intance().Mony() < Caps().redPacketGeneralLimit;
    };
    return Logged(kCashChosen, LowestThatFits(TiersOf(scene), LeftToday, fits));
}

RewardTier PlayerDataManger::GetFruitRewardConfig(std::string_view scene) const {
    const auto choose = [this](const Tiers& level) { return FruitOfLevel(level); };
    return Logged("获得水果档位：", FromLowestLevel(TiersOf(scene), choose));
}

// Among tiers with grants left, the first whose fruit has a cap decides for the whole level. If
// that fruit is full the level gives null, even when a fruit without a cap came before it. Only a
// level with no capped fruit gives an uncapped one, the last it holds.
RewardTier PlayerDataManger::FruitOfLevel(const Tiers& level) const {
    RewardTier uncapped;
    for (const RewardTier& tier : level) {
        if (!Left(*tier)) continue;
        if (const auto fits = FruitFits(*tier)) return *fits ? tier : nullptr;
        uncapped = tier;
    }
    return uncapped;
}

RewardTier PlayerDataManger::GetLotteryRewardConfig(std::string_view scene) const {
    if (!RewardMap.contains(scene)) Log::Error(kNoReward);
    const Tiers& tiers = TiersOf(scene);
    if (tiers.empty()) return nullptr;

    const RewardTier& tier = tiers[Random::Int(0, static_cast<int>(tiers.size()))];
    // The first amount above zero decides which cap applies, so a tier with both cash and gold is
    // checked as cash alone.
    if (tier->bonus > 0) return Left(*tier) && CashFits(*tier) ? tier : nullptr;
    if (tier->goldCoin > 0) return Left(*tier) && GoldFits(*tier) ? tier : nullptr;
    if (tier->fruit.empty() || !Left(*tier)) return tier;
    // A fruit without a cap is turned down here, whereas `FruitOfLevel` can fall back on it.
    return FruitFits(*tier).value_or(false) ? tier : nullptr;
}

RewardTier PlayerDataManger::GetPhoneRewardConfig(std::string_view scene, int stage,
                                                  bool GetgitNumber) const {
    const Tiers& tiers = TiersOf(scene);
    if (stage > 0) {
        const RewardTier tier = OfStage(tiers, stage);
        // Both totals must be below their caps, even for a tier with only one kind of piece:
        // adding 0 to a total already at its cap still fails.
        return Logged(kPhoneChosen, tier && PhoneFits(*tier) && EarphoneFits(*tier) ? tier : nullptr);
    }
    if (GetgitNumber) {
        // Asking for earphone pieces here, not in `fits`, keeps a tier without them from taking
        // the level's one place.
        const auto available = [](const auto& tier) { return LeftToday(tier) && tier.giftFragment > 0; };
        const auto fits = [this](const auto& tier) { return EarphoneFits(tier); };
        return Logged("获得抽耳机档位：", LowestThatFits(tiers, available, fits));
    }
    const auto fits = [this](const auto& tier) { return PhoneFits(tier); };
    return Logged(kPhoneChosen, LowestThatFits(tiers, LeftToday, fits));
}

RewardTier PlayerDataManger::GetPhoneSignRewardConfig(std::string_view scene, int stage) const {
    if (!RewardMap.contains(scene)) Log::Error(kNoReward);
    // The stage is looked up as given; unlike `GetPhoneRewardConfig`, a stage of 0 does not switch
    // to a search by level.
    const RewardTier tier = OfStage(TiersOf(scene), stage);
    if (!tier) return nullptr;
    if (PhoneFits(*tier) && EarphoneFits(*tier)) return Logged("签到获得抽手机档位：", tier);
    Log::Error("签到档位表中没有这个场景的奖励");
    return nullptr;
}

RewardTier PlayerDataManger::GetStickRewardConfig(std::string_view scene) const {
    // Each level is copied in reverse, so the first match is its last tier with grants left. No
    // cap is checked.
    return FromLowestLevel(
        TiersOf(scene), [](const Tiers& level) { return First(Tiers(level.rbegin(), level.rend()), Left); });
}

RewardTier PlayerDataManger::GetRewardConfig(std::string_view scene) const {
    const auto available = [](const auto& tier) { return LeftToday(tier) && tier.goldCoin > 0; };
    // The scene's order counts here, not the lowest level.
    const RewardTier tier = First(TiersOf(scene), available);
    const int gold = Stored<int>(SaveKey::MyGoldCoin).Get();
    // The cap is read only once a tier is found, so a scene without one needs no configuration.
    return tier && StaysBelow(gold, tier->goldCoin, Caps().goldCoinGeneralLimit) ? tier : nullptr;
}

const Tiers& PlayerDataManger::TiersOf(std::string_view scene) const {
    // An unknown scene gets this lasting empty list, so a reference can be returned. References
    // into the map end when `SaveRewardMap` clears it.
    static const Tiers kNone;
    const auto found = RewardMap.find(scene);
    return found == RewardMap.end() ? kNone : found->second;
}

// `value()` throws while no configuration is set.
const UserRewardConfigDTO& PlayerDataManger::Caps() const { return userRewardConfigDTO.value(); }

bool PlayerDataManger::CashFits(const RewardConfigDTO& tier) const {
    // A balance at the limit refuses even a bonus of 0.
    return tier.bonus + PlayerData::Intance().Mony() < Caps().bonusGeneralLimit;
}

bool PlayerDataManger::GoldFits(const RewardConfigDTO& tier) const {
    return StaysBelow(PlayerData::Intance().GoldNumber(), tier.goldCoin, Caps().goldCoinGeneralLimit);
}

bool PlayerDataManger::PhoneFits(const RewardConfigDTO& tier) const {
    const int pieces = PhoneModuieData::Instance().AllphoneFragment();
    return StaysBelow(pieces, tier.phoneFragment, Caps().phoneFragmentGeneralLimit);
}

bool PlayerDataManger::EarphoneFits(const RewardConfigDTO& tier) const {
    const int pieces = PhoneModuieData::Instance().AllgiftFragment();
    return StaysBelow(pieces, tier.giftFragment, Caps().giftFragmentGeneralLimit);
}

std::optional<bool> PlayerDataManger::FruitFits(const RewardConfigDTO& tier) const {
    // The test is for one piece, as `PlayerData::SetFruit` adds one: under a cap of 5, a count of
    // 3 fits and 4 does not.
    const auto cap = FruitLimitMap.find(tier.fruit);
    if (cap != FruitLimitMap.end())
        return StaysBelow(PlayerData::Intance().GetFruit(tier.fruit), 1, cap->second);
    Log::Error("水果最终上限名称与档位水果名称不符合= 档位水果名称=>" + tier.fruit);
    return std::nullopt;
}

}  // namespace pw
