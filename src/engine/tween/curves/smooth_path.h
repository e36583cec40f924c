#pragma once

#include <vector>

#include "engine/base/maths/math.h"

namespace pw {

/// A Catmull-Rom curve through points, walked at an even speed.
class SmoothPath {
public:
    SmoothPath() = default;

    /// Needs at least one point. A point that repeats the one before it is left out.
    explicit SmoothPath(std::vector<Vec3> points);

    /// The place at `fraction` of the curve's length.
    Vec3 At(float fraction) const;

private:
    Vec3 OnCurve(float segments) const;

    std::vector<Vec3> points_;
    std::vector<float> distances_;  // from the start to each sample
};

}  // namespace pw
