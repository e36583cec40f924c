#pragma once

#include <cstdint>

#include "app/driver/game_robot.h"

namespace pw::bench {

/// What a stretch of undrawn frames asked of the heap.
struct Stretch {
    int frames = 0;
    int64_t allocations = 0;
};

// Stretches in which the game creates nothing. The last two start where the level takes a press.

/// Nobody touches the screen.
Stretch Waiting(GameRobot& robot);

/// The plank grows. It is then dropped onto the next mountain.
Stretch Holding(GameRobot& robot);

/// After Holding: the car drives along the plank.
Stretch Driving(GameRobot& robot);

}  // namespace pw::bench
