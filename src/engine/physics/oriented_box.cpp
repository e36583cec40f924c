/*
 * Places boxes in the world and tests two of them for overlap by looking for an axis that
 * separates them. Keeping three half edges instead of a rotation and a size lets a sheared box
 * through unchanged.
 */
#include "engine/physics/oriented_box.h"

#include <cmath>

namespace pw {
namespace {

// Half the length of the box's shadow on the axis, times the axis's own length. The distance
// between centres is scaled alike, so axes need not be normalised.
float ReachAlong(const OrientedBox& box, Vec3 axis) {
    float reach = 0;
    for (const Vec3& edge : box.halfEdges) reach += std::abs(glm::dot(edge, axis));
    return reach;
}

}  // namespace

OrientedBox OrientedBox::Placed(const Mat4& toWorld, Vec3 localCenter, Vec3 localSize) {
    const Vec3 half = localSize / 2.f;
    return {TransformPoint(toWorld, localCenter),
            {Vec3(toWorld[0]) * half.x, Vec3(toWorld[1]) * half.y, Vec3(toWorld[2]) * half.z}};
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const Vec3 between = other.center - center;
    const auto meetAlong = [&](Vec3 axis) {
        const float reach = ReachAlong(*this, axis) + ReachAlong(other, axis);
        // Without the finite test an infinite reach would pass for an overlap.
        return std::isfinite(reach) && std::abs(glm::dot(between, axis)) <= reach;
    };
    if (!meetAlong(between)) return false;

    // Two boxes are apart exactly when they are apart along the cross product of two of their edges.
    const Vec3 edges[] = {halfEdges[0],       halfEdges[1],       halfEdges[2],
                          other.halfEdges[0], other.halfEdges[1], other.halfEdges[2]};
    // The 15 pairs are 3 + 3 within a box, which give its face normals even when sheared, and 9
    // across the boxes. Parallel edges give a zero axis, where 0 <= 0 holds, so they separate
    // nothing.
    for (size_t i = 0; i < std::size(edges); ++i)
        for (size_t j = 0; j < i; ++j)
            if (!meetAlong(glm::cross(edges[i], edges[j]))) return false;
    return true;
}

}  // namespace pw
