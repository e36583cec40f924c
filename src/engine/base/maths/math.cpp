/*
 * Implements the rectangle, rotation and stepping helpers. FromEuler and ToEuler must agree on one
 * order of axes, so a change to either needs the same change in the other.
 */
#include "engine/base/maths/math.h"

#include <cmath>

namespace pw {
namespace {

float WrappedDegrees(float radians) {
    // Rounding noise must not turn a heading of 0 into one of almost 360.
    constexpr float kNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    if (std::abs(degrees) < kNoise) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Raising the far corner to `min` makes disjoint rectangles give size 0, not a negative one:
    // spans 0..2 and 5..6 give 5..5.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kGimbalLock = 0.999999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = -m[2][1];
    // With X at a quarter turn, Y and Z turn about the same axis, so Z is taken as 0 and Y gets
    // the whole turn.
    if (std::abs(sinX) > kGimbalLock)
        return {sinX > 0 ? 90 : 270, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrappedDegrees(std::asin(sinX)), WrappedDegrees(std::atan2(m[2][0], m[2][2])),
            WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (forward == Vec3(0)) return {};
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // When `up` is parallel to `forward` the cross product vanishes and cannot be normalised, so
    // +X stands in.
    const Vec3 x = glm::length(side) > 1e-6f ? glm::normalize(side) : Vec3(1, 0, 0);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
    const float remaining = glm::distance(from, to);
    return remaining <= distance || remaining == 0 ? to : from + (to - from) * (distance / remaining);
}

}  // namespace pw
