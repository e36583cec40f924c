#pragma once

#include <array>
#include <vector>

#include "engine/base/maths/math.h"

namespace pw {

/// A flat polygon that does not cross itself, anticlockwise.
using Outline = std::vector<Vec2>;

namespace Outlines {

/// The points in anticlockwise order, whichever way they were listed.
Outline Through(std::vector<Vec2> points);

/// A regular polygon with a flat side at the top; `radius` reaches its corners.
Outline Circle(float radius, int sides);

/// A centred rectangle whose corners are rounded by `round`.
Outline Rectangle(Vec2 size, float round);

/// Every side moved inwards by `distance`.
Outline Inset(const Outline& outline, float distance);

/// Anticlockwise triangles that fill it, as indices.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline);

}  // namespace Outlines
}  // namespace pw
