#pragma once

#include <span>

#include "gameplay/math/integer/vectors/int_vector3.h"

// A segment is its start and the vector from there to its end.
namespace pw::IntMath {

/// From the space with those axes and that origin to the world. Axes and scales are in thousandths.
VInt3 Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans);
VInt3 Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans, VInt3 scale);

/// The same for an upright space that looks along `forward`.
VInt3 Transform(VInt3 point, VInt3 forward, VInt3 trans);
VInt3 Transform(VInt3 point, VInt3 forward, VInt3 trans, VInt3 scale);

/// The segment's line as a x + b y + c = 0.
void SegvecToLinegen(VInt2 segSrc, VInt2 segVec, int64_t& a, int64_t& b, int64_t& c);

/// For a point that is known to lie on the segment's line.
bool IsPointOnSegment(VInt2 segSrc, VInt2 segVec, int64_t x, int64_t y);

/// `interPoint` is where the two lines meet, even beyond the segments; zero if they are parallel.
bool IntersectSegment(VInt2 seg1Src, VInt2 seg1Vec, VInt2 seg2Src, VInt2 seg2Vec, VInt2& interPoint);

/// By the even-odd rule.
bool PointInPolygon(VInt2 pnt, std::span<const VInt2> plg);

/// Finds the first edge that the segment meets, and the rest of the motion as a slide along that edge.
bool SegIntersectPlg(VInt2 segSrc, VInt2 segVec, std::span<const VInt2> plg, VInt2& nearPoint,
                     VInt2& projectVec);

}  // namespace pw::IntMath
