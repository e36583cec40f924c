/*
 * Tests circles, turned boxes and upright rectangles for overlap. A box keeps its axes, corners,
 * projections and bounds ready, and recomputes them whenever its centre or face changes.
 * Rectangles wrap a box with face 0, so mixed pairs end up in the box's tests; two circles or two
 * rectangles have shorter tests of their own.
 */
#include "gameplay/math/fixed/space/shapes.h"

#include <algorithm>
#include <utility>

#include "engine/base/maths/random.h"

namespace pw::GameLogic {
namespace {

/// From -1 to 0.99 in hundredths.
float RandomShare() { return Random::Int(0, 200) / 100.f - 1; }

}  // namespace

// Both bounds must start from a real point, as they can only widen.
void Enclose(FixedVector point, FixedVector& min, FixedVector& max) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
}

bool FixedCircle::IsIntersectCircle(const FixedCircle& other) const {
    const FixedNumber reach = radius + other.radius;
    // Comparing squares avoids a square root; the equal case counts as touching.
    return reach * reach >= (other.center - center).GetLengthSqr();
}

bool FixedCircle::IsIntersectObb(const FixedObb& obb) const { return obb.IsIntersectCircle(*this); }
bool FixedCircle::IsIntersectRect(const FixedRect& rect) const { return rect.IsIntersectCircle(*this); }

FixedVector FixedCircle::GetRandomPosInside() const {
    const FixedNumber x = radius * RandomShare();
    // The root is half the chord at x: radius 5 and x = 3 give 4, so y stays within 4 of the
    // centre.
    return center + FixedVector(x, FixedNumber::Sqrt(radius * radius - x * x) * RandomShare());
}

FixedObb::FixedObb(FixedVector _center, FixedNumber _face, FixedNumber _sizeX, FixedNumber _sizeY)
    : center(_center), face(_face), sizeX(_sizeX), sizeY(_sizeY) {
    UpdateInternal();
}

void FixedObb::SetCenter(FixedVector value) {
    // The exchange stores the new value and yields the old one, so setting an equal centre skips
    // the update.
    if (std::exchange(center, value) != value) UpdateInternal();
}

void FixedObb::SetFace(FixedNumber value) {
    if (std::exchange(face, value) != value) UpdateInternal();
}

void FixedObb::UpdateInternal() {
    // Axes come first, since corners, projections and bounds all derive from them.
    axes = {FixedVector::Right(face), FixedVector::Forward(face)};
    const FixedVector across = axes[0] * (sizeX / 2), along = axes[1] * (sizeY / 2);
    corners = {center - across - along, center + across - along, center + across + along,
               center - across + along};
    // Corner 0 is least and corner 2 greatest along both axes, so two corners give the full range.
    // This needs sizes that are not negative.
    minProjLen = {axes[0].Dot(corners[0]), axes[1].Dot(corners[0])};
    maxProjLen = {axes[0].Dot(corners[2]), axes[1].Dot(corners[2])};
    minAabbPoint = maxAabbPoint = corners[0];
    for (const FixedVector& corner : corners) Enclose(corner, minAabbPoint, maxAabbPoint);
}

bool FixedObb::TestOtherObb(const FixedObb& other) const {
    for (size_t k = 0; k < axes.size(); ++k) {
        const auto along = [&](size_t corner) { return axes[k].Dot(other.corners[corner]); };
        // With a braced list, minmax returns values rather than references, so the results outlive
        // the list.
        const auto [least, most] = std::minmax({along(0), along(1), along(2), along(3)});
        // A gap on one axis proves the boxes apart. Ranges 0 to 4 and 4 to 6 touch and pass; 0 to
        // 4 and 5 to 6 do not.
        if (maxProjLen[k] < least || most < minProjLen[k]) return false;
    }
    return true;
}

bool FixedObb::IsIntersectObb(const FixedObb& other) const {
    // Both directions are needed: a box turned by 45 degrees near another's corner may be
    // separated along its own axes alone.
    return TestOtherObb(other) && other.TestOtherObb(*this);
}
bool FixedObb::IsIntersectRect(const FixedRect& rect) const { return IsIntersectObb(rect.Obb()); }

bool FixedObb::IsIntersectCircle(const FixedCircle& circle) const {
    const auto beyond = [](FixedNumber offset, FixedNumber size) {
        // How far the centre lies past the face, or 0 between the two faces. For a 4 by 2 box and
        // a circle at local (5, 5) this gives 3 and 4, a distance of 5.
        return FixedNumber::Max(FixedNumber::Abs(offset) - size / 2, 0);
    };
    const FixedVector local = ToLocal(circle.center);
    return circle.radius * circle.radius >=
           FixedVector(beyond(local.x, sizeX), beyond(local.y, sizeY)).GetLengthSqr();
}

bool FixedRect::IsIntersectRect(const FixedRect& other) const {
    const FixedVector apart = other.Center() - Center();
    return FixedNumber::Abs(apart.x) <= SizeX() / 2 + other.SizeX() / 2 &&
           FixedNumber::Abs(apart.y) <= SizeY() / 2 + other.SizeY() / 2;
}

}  // namespace pw::GameLogic
