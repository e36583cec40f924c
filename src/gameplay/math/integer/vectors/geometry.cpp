/*
 * Places points in the world and finds where segments and polygons meet, all in whole thousandths.
 * The `forward` transforms derive their side axis and hand over to the ones with three axes.
 * SegIntersectPlg tries its edges through IntersectSegment, which asks IsPointOnSegment about both
 * segments; nothing is kept between calls.
 */
#include "gameplay/math/integer/vectors/geometry.h"

#include <optional>

namespace pw::IntMath {

VInt3 Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans) {
    return Divide(axis_x * point.x + axis_y * point.y + axis_z * point.z, VInt3::Precision) + trans;
}

VInt3 Transform(VInt3 point, VInt3 axis_x, VInt3 axis_y, VInt3 axis_z, VInt3 trans, VInt3 scale) {
    const auto scaled = [&](int k) { return Wrap64(point[k]) * scale[k]; };
    // Scale and axis both carry a factor of 1000, hence the division by 1,000,000. A point at 2000
    // with scale 1500 on an axis of 1000 gives 3,000,000,000, too much for 32 bits, and ends at
    // 3000.
    const auto turned = [&](int k) {
        const Wrap64 sum = scaled(0) * axis_x[k] + scaled(1) * axis_y[k] + scaled(2) * axis_z[k];
        return static_cast<int>(Divide(sum, VInt3::Precision * VInt3::Precision));
    };
    return VInt3(turned(0), turned(1), turned(2)) + trans;
}

VInt3 Transform(VInt3 point, VInt3 forward, VInt3 trans) {
    return Transform(point, VInt3::Cross(VInt3::up, forward), VInt3::up, forward, trans);
}

VInt3 Transform(VInt3 point, VInt3 forward, VInt3 trans, VInt3 scale) {
    return Transform(point, VInt3::Cross(VInt3::up, forward), VInt3::up, forward, trans, scale);
}

void SegvecToLinegen(VInt2 segSrc, VInt2 segVec, int64_t& a, int64_t& b, int64_t& c) {
    a = segVec.y;
    b = -int64_t{segVec.x};
    c = VInt2::DetLong(segVec, segSrc);
}

bool IsPointOnSegment(VInt2 segSrc, VInt2 segVec, int64_t x, int64_t y) {
    const Wrap64 dx = Wrap64(x) - segSrc.x, dy = Wrap64(y) - segSrc.y;
    return dx * segVec.x + dy * segVec.y >= 0 && dx * dx + dy * dy <= segVec.sqrMagnitudeLong();
}

bool IntersectSegment(VInt2 seg1Src, VInt2 seg1Vec, VInt2 seg2Src, VInt2 seg2Vec, VInt2& interPoint) {
    const int64_t det = VInt2::DetLong(seg1Vec, seg2Vec);
    const Wrap64 c1 = VInt2::DetLong(seg1Vec, seg1Src), c2 = VInt2::DetLong(seg2Vec, seg2Src);
    // A zero `det` makes both quotients 0, and (0, 0) may by chance lie on both segments, so the
    // return tests `det` too. Overlapping segments on one line thus count as no hit.
    const int64_t x = Divide(c1 * seg2Vec.x - c2 * seg1Vec.x, det);
    const int64_t y = Divide(c1 * seg2Vec.y - c2 * seg1Vec.y, det);
    interPoint = {static_cast<int>(x), static_cast<int>(y)};
    return det != 0 && IsPointOnSegment(seg1Src, seg1Vec, x, y) && IsPointOnSegment(seg2Src, seg2Vec, x, y);
}

bool PointInPolygon(VInt2 pnt, std::span<const VInt2> plg) {
    if (plg.size() < 3) return false;
    bool inside = false;
    VInt2 previous = plg.back();
    for (const VInt2& vertex : plg) {
        // Counts the edges that a ray toward +x crosses. The `<=` puts a vertex at the ray's
        // height on one side only, so a ray that leaves one edge and enters the next at their
        // corner crosses once.
        if ((vertex.y <= pnt.y) != (previous.y <= pnt.y)) {
            const int64_t side = VInt2::DetLong(previous - vertex, pnt - vertex);
            if (previous.y > vertex.y ? side > 0 : side < 0) inside = !inside;
        }
        previous = vertex;
    }
    return inside;
}

bool SegIntersectPlg(VInt2 segSrc, VInt2 segVec, std::span<const VInt2> plg, VInt2& nearPoint,
                     VInt2& projectVec) {
    nearPoint = projectVec = VInt2::zero;
    std::optional<int64_t> nearest;
    for (size_t i = 0; plg.size() >= 2 && i < plg.size(); ++i) {
        const VInt2 edge = plg[(i + 1) % plg.size()] - plg[i];
        VInt2 hit;
        if (!IntersectSegment(segSrc, segVec, plg[i], edge, hit)) continue;
        const int64_t distance = (hit - segSrc).sqrMagnitudeLong();
        if (nearest && distance >= *nearest) continue;
        nearest = distance;
        nearPoint = hit;
        // Projects the rest of the motion on the edge. From (0, 0) by (10, 10) against the edge
        // (0, 20) at x = 6, (4, 4) is left, the dot product is 80, and 20 * 80 / 400 gives (0, 4).
        projectVec = Divide(edge, VInt2::DotLong(segSrc + segVec - hit, edge), edge.sqrMagnitudeLong());
    }
    return nearest.has_value();
}

}  // namespace pw::IntMath
