#pragma once

namespace pw {

/// What a key box pays.
enum class boxRewardType { nothing = 0, gold = 1, mony = 2 };

struct KeyBoxReward {
    boxRewardType ItemRewardType = boxRewardType::nothing;
    float needAddMoney = 0;
    int needAddGold = 0;
};

/// Counts one more box as opened, and decides what it holds. A cash tier is used up here, before it is paid.
KeyBoxReward GetRewardType();

void GrantKeyBoxReward(const KeyBoxReward& reward);

}  // namespace pw
