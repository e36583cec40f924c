/*
 * Draws what a box holds and, in a separate call, adds it to the player's balances. The draw has
 * lasting effects, as it advances a stored count and may use up a cash tier, so it must run once
 * per box and its result be kept until it is granted.
 */
#include "prize/key_boxes/key_box_rules.h"

#include "engine/base/maths/random.h"
#include "engine/base/maths/saturating.h"
#include "menus/older/float_balance.h"
#include "state/player/key_names.h"
#include "state/player/player_data.h"
#include "state/player/stored.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"

namespace pw {
namespace {

constexpr int kWelcomeBoxes = 3;  // the first ever opened, which hold cash or nothing
constexpr int kCashPercent = 20;
constexpr int kLeastGold = 25, kMostGold = 75;

RewardTier TakeCashTier() {
    RewardTier tier = PlayerDataManger::Instance().GetLeveMonyRewardConfig(KeyName::finished_level_bonus);
    // Without a tier there is nothing to use up; the empty result sends the caller on to its
    // fallback.
    if (tier) LoadConigDataMrg::GetRewardSucess(tier);
    return tier;
}

}  // namespace

KeyBoxReward GetRewardType() {
    const bool welcome = Stored<int>("keyBoxItemOpenFor3").Add(1) <= kWelcomeBoxes;
    // Welcome boxes skip the draw and try for cash directly; later ones draw from 1 to 100 and try
    // on 20 or less. If no tier is available, a welcome box holds nothing and a later one 25 to 75
    // gold.
    if (welcome || Random::Int(1, 101) <= kCashPercent)
        if (const RewardTier tier = TakeCashTier()) return {boxRewardType::mony, tier->bonus};
    if (welcome) return {};
    return {.ItemRewardType = boxRewardType::gold, .needAddGold = Random::Int(kLeastGold, kMostGold + 1)};
}

void GrantKeyBoxReward(const KeyBoxReward& reward) {
    PlayerData& player = PlayerData::Intance();
    if (reward.ItemRewardType == boxRewardType::mony) AddToFloatBalance(reward.needAddMoney);
    // Gold near the top of the int range stops at the limit and does not wrap to a negative
    // balance.
    if (reward.ItemRewardType == boxRewardType::gold)
        player.SetGoldNumber(SaturatingAdd(player.GoldNumber(), reward.needAddGold));
}

}  // namespace pw
