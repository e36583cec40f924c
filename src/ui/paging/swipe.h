#pragma once

#include <cmath>

#include "engine/base/maths/math.h"

namespace pw {

/// Whether a pointer's move is more than 45 degrees from both up and down.
inline bool IsSideways(Vec2 delta) { return std::abs(delta.x) > std::abs(delta.y); }

}  // namespace pw
