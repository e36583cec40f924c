#pragma once

#include <limits>

#include "engine/base/maths/math.h"

namespace pw {

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Size() const { return Empty() ? Vec3(0) : max - min; }
    Vec3 Center() const { return Empty() ? Vec3(0) : (min + max) / 2.f; }

    /// One of the eight corners; the bits of `index` choose the far side in X, Y and Z.
    Vec3 Corner(int index) const;

    void Include(Vec3 point);
    Bounds Transformed(const Mat4& matrix) const;

    /// False only when all of it lies outside the view that `toClip` leads to.
    bool MayBeSeen(const Mat4& toClip) const;
};

}  // namespace pw
