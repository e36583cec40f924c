#pragma once

#include <cstdint>

namespace pw {

/// Has a fresh install played in a child process, which is killed so many times at random moments. Throws
/// when a relaunch fails, or finds less than the last finished frame had. The process must have no threads.
void PlayThroughKills(uint64_t seed, int kills);

}  // namespace pw
