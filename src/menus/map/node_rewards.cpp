/*
 * Gives each level a stored flag of its own, keyed by prefix, dash and level number.
 */
#include "menus/map/node_rewards.h"

#include <fmt/format.h>

#include "state/player/key_names.h"

namespace pw {

Stored<bool> NodeRewardTaken(int level) {
    return Stored<bool>(fmt::format("{}-{}", KeyName::LevelItemRewardGet, level));
}

}  // namespace pw
