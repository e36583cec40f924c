#pragma once

#include "state/player/stored.h"

namespace pw {

/// What waits on a node of the level map: nothing, a cash chest or a spin on the phone prize page.
enum class ItemRewardType { no, box, phono };

/// Whether the reward of that level's node has been collected.
Stored<bool> NodeRewardTaken(int level);

}  // namespace pw
