#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.
namespace pw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An axis-aligned rectangle; x and y are its smallest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& other) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    bool operator==(const Rect&) const = default;
};

/// The turn about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation that points +Z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// A step of at most `distance` from `from` to `to`, without overshoot.
Vec3 MoveTowards(Vec3 from, Vec3 to, float distance);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace pw
