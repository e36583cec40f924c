/*
 * Grows boxes point by point, and works on their corners to move a box or test it against a view;
 * an empty box stays empty when moved and does not count as seen.
 */
#include "engine/world/bounds.h"

namespace pw {
namespace {
constexpr int kCorners = 8;
}

Vec3 Bounds::Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds moved;
    for (int i = 0; i < kCorners && !Empty(); ++i) moved.Include(TransformPoint(matrix, Corner(i)));
    return moved;
}

bool Bounds::MayBeSeen(const Mat4& toClip) const {
    int beyondAll = ~0;
    for (int i = 0; i < kCorners && !Empty(); ++i) {
        const Vec4 p = toClip * Vec4(Corner(i), 1);
        // One bit for each side of the view; the AND keeps the sides that all corners lie beyond.
        // A box outside the view but not wholly beyond a single side still counts as seen.
        beyondAll &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 |
                     (p.z < -p.w) << 4 | (p.z > p.w) << 5;
    }
    return beyondAll == 0;
}

}  // namespace pw
