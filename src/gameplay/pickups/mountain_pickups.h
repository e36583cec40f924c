#pragma once

#include <vector>

#include "engine/scene/lifetime/ref.h"

namespace pw {

class MountainCtrl;

/// The key cards on mountains.
namespace RaffleCardmanage {

/// The level's mountains whose numbers are in `PlayerData::KeyIDList`.
std::vector<Ref<MountainCtrl>> GetRandomNumber();

/// Puts a key card on each of them.
void SpwanRaffleCar();

/// Collects the mountain's key card.
void GetRafleCarSuccece(MountainCtrl& mountain);

}  // namespace RaffleCardmanage

/// The supply boxes on mountains.
namespace SupplyBoxManeger {

/// Collects the mountain's box, which opens the cash chest.
void GetSupplyBoxSuccece(MountainCtrl& mountain, bool isLevelFinish);

}  // namespace SupplyBoxManeger
}  // namespace pw
