#pragma once

#include "state/player/level_run.h"

namespace pw {

/// Has the in-level screen show a popup of this kind over a thing in the world.
void AnnounceScore(rewardType kind, const Node& over);

}  // namespace pw
