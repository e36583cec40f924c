#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace pw {

/// One reward tier: what it pays, and how often it still can.
struct RewardConfigDTO {
    int rewardLevel = 0;  // scenes name their tiers by it, and pay the lowest first
    float bonus = 0;      // cash
    int goldCoin = 0;
    int points = 0;
    int phoneFragment = 0;
    int giftFragment = 0;  // earphone pieces
    float redPacketMoney = 0;
    std::string fruit;
    int ticket = 0;
    int dayLimit = 0;   // grants left today
    int lifeLimit = 0;  // grants left for ever
    int stage = 0;      // the sign-in day or the spin that it serves
    bool doubleCan = false;
    int multipleTimes = 1;

    PW_JSON(rewardLevel, bonus, goldCoin, points, phoneFragment, giftFragment, redPacketMoney, fruit, ticket,
            dayLimit, lifeLimit, stage, doubleCan, multipleTimes);
};

/// A tier of the loaded configuration, or null. A change to it is a change to the configuration.
using RewardTier = std::shared_ptr<RewardConfigDTO>;

/// Counts one grant off a limit. A limit may stand below none, as stored; the lowest number stays as it is.
inline void CountDown(int& limit) {
    if (limit > std::numeric_limits<int>::min()) --limit;
}

/// An occasion for a reward, and the levels of the tiers that serve it.
struct RewardSceneDTO {
    std::string forScene;
    std::vector<int> rewardLevelList;

    PW_JSON(forScene, rewardLevelList);
};

/// The count that each kind of fruit stays below. Tomatoes have no cap.
struct FruitLimit {
    int orange = 0, grape = 0, watermelon = 0, strawberry = 0, lemon = 0, banana = 0;
    int apple = 0, kiwifruit = 0, papaya = 0, pumpkin = 0, eggplant = 0, avocado = 0;
    int pepper = 0, carambola = 0, pineapple = 0, carrot = 0, pear = 0, corn = 0;
    int mango = 0, durian = 0, pitaya = 0, cabbage = 0, blueberry = 0, litchi = 0;

    PW_JSON(orange, grape, watermelon, strawberry, lemon, banana, apple, kiwifruit, papaya, pumpkin, eggplant,
            avocado, pepper, carambola, pineapple, carrot, pear, corn, mango, durian, pitaya, cabbage,
            blueberry, litchi);
};

/// The reward configuration. A "general limit" is a total that rewards never bring the player to.
struct UserRewardConfigDTO {
    float bonusCashOutLimit = 0;
    float redPacketCashOutLimit = 0;
    int goldCoinGeneralLimit = 0;
    float bonusGeneralLimit = 0;
    int phoneFragmentGeneralLimit = 0;
    int giftFragmentGeneralLimit = 0;
    float redPacketGeneralLimit = 0;
    FruitLimit fruitLimit;
    std::vector<RewardTier> configList;
    std::vector<RewardSceneDTO> sceneList;

    PW_JSON(bonusCashOutLimit, redPacketCashOutLimit, goldCoinGeneralLimit, bonusGeneralLimit,
            phoneFragmentGeneralLimit, giftFragmentGeneralLimit, redPacketGeneralLimit, fruitLimit,
            configList, sceneList);
};

}  // namespace pw
