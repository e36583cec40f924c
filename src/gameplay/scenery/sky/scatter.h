/*
 * Draws evenly spread random points on the unit sphere and inside it.
 */
#pragma once

#include <cmath>

#include "engine/base/maths/math.h"
#include "engine/base/maths/random.h"

namespace pw {

/// A unit vector, every direction being as likely.
inline Vec3 RandomPointOnSphere() {
    const float y = Random::Float(-1, 1), angle = Random::Float(0, glm::two_pi<float>());
    const float across = std::sqrt(1 - y * y);
    return {across * std::cos(angle), y, across * std::sin(angle)};
}

inline Vec3 RandomPointInBall() {
    const Vec3 direction = RandomPointOnSphere();
    // Volume grows with the radius cubed, so a draw of 0.125 has to give radius 0.5.
    return direction * std::cbrt(Random::Unit());
}

}  // namespace pw
