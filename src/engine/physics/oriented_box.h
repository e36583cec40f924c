#pragma once

#include <array>

#include "engine/base/maths/math.h"

namespace pw {

/// A box in world space. It may be sheared, as under a parent with an uneven scale.
struct OrientedBox {
    Vec3 center;
    std::array<Vec3, 3> halfEdges;

    static OrientedBox Placed(const Mat4& toWorld, Vec3 localCenter, Vec3 localSize);

    /// Touching counts. A box whose numbers are not finite overlaps nothing.
    bool Overlaps(const OrientedBox& other) const;
};

}  // namespace pw
