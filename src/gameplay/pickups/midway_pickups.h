#pragma once

#include <vector>

#include "engine/scene/components/component.h"
#include "state/rewards/reward_config.h"

namespace pw {

class MeshRenderer;
class MountainCtrl;

inline constexpr int kMidwayGold = 30;

/// What a midway holder shows. `Drawn` is one that has been chosen and is about to be filled.
enum class MidwayReward { Nothing, Gold, Fruit, Drawn = 100 };

/// A holder midway between two mountains. The car collects what it shows by driving through it.
class CenterItemRoot final : public Component {
public:
    Ref<Node> LastMountain;  // the mountain before it
    MidwayReward myRewardType = MidwayReward::Nothing;

    void Init(Ref<Node> mountain);
    void Find();
    void SpwanReward(MidwayReward Type);
    void GetReward();

private:
    Ref<Node> GoldGo, FruitGo;
    Ref<MeshRenderer> fruitMaterial;
    RewardTier rewardConfigDTO;  // the fruit's; none once they are used up
};

/// Looks after the level's holders, which are listed in `PlayerData::CenterItemList`.
namespace CenterItemMange {

/// Puts an empty holder in the gap after the mountain.
void SpwanCenterItemRoot(MountainCtrl& mountainCtrl);

/// Removes the holders near the moving mountain.
void SaveCenterItem();

/// Perhaps puts a fruit in one holder.
void SpwanRewardItem();

/// Puts gold in three holders, or in one on a level with a red packet.
void GetGoldCenterItemRoot(bool isRedLeve);

/// Draws up to that many empty holders, each once.
std::vector<Ref<CenterItemRoot>> GetRandomNumber(int needCount);

void DestroyCenterItem();

}  // namespace CenterItemMange
}  // namespace pw
