#pragma once

#include <array>

#include "gameplay/math/fixed/fixed_vector.h"

// Shapes that touch intersect. Squares of coordinates and sizes must stay below 2^31.
namespace pw::GameLogic {

class FixedObb;
class FixedRect;

/// A disc.
struct FixedCircle {
    FixedVector center;
    FixedNumber radius;

    bool IsIntersectCircle(const FixedCircle& other) const;
    bool IsIntersectObb(const FixedObb& obb) const;
    bool IsIntersectRect(const FixedRect& rect) const;

    /// Even across the width and then along that chord, so points gather at the left and right.
    FixedVector GetRandomPosInside() const;
};

/// A box turned clockwise by `face` radians.
class FixedObb {
public:
    FixedObb(FixedVector _center, FixedNumber _face, FixedNumber _sizeX, FixedNumber _sizeY);

    FixedVector Center() const { return center; }
    void SetCenter(FixedVector value);
    FixedNumber Face() const { return face; }
    void SetFace(FixedNumber value);
    FixedNumber SizeX() const { return sizeX; }
    FixedNumber SizeY() const { return sizeY; }

    /// Anticlockwise from the one that is least along both axes.
    const std::array<FixedVector, 4>& Corners() const { return corners; }
    const std::array<FixedVector, 2>& Axes() const { return axes; }
    FixedVector MinAabbPoint() const { return minAabbPoint; }
    FixedVector MaxAabbPoint() const { return maxAabbPoint; }

    /// The point along the box's axes, from its centre.
    FixedVector ToLocal(FixedVector point) const { return (point - center).Turned(face); }
    FixedVector ToWorld(FixedVector local) const { return center + local.Turned(-face); }

    bool IsIntersectCircle(const FixedCircle& circle) const;
    bool IsIntersectObb(const FixedObb& other) const;
    bool IsIntersectRect(const FixedRect& rect) const;

private:
    void UpdateInternal();

    /// False when one of this box's axes separates the two.
    bool TestOtherObb(const FixedObb& other) const;

    FixedVector center;
    FixedNumber face, sizeX, sizeY;
    std::array<FixedVector, 4> corners;
    std::array<FixedVector, 2> axes;
    std::array<FixedNumber, 2> minProjLen, maxProjLen;
    FixedVector minAabbPoint, maxAabbPoint;
};

/// An axis-aligned rectangle.
class FixedRect {
public:
    FixedRect() : FixedRect({}, 0, 0) {}
    FixedRect(FixedVector _center, FixedNumber _sizeX, FixedNumber _sizeY)
        : obb_internal(_center, 0, _sizeX, _sizeY) {}

    FixedVector Center() const { return obb_internal.Center(); }
    void SetCenter(FixedVector value) { obb_internal.SetCenter(value); }
    FixedNumber SizeX() const { return obb_internal.SizeX(); }
    FixedNumber SizeY() const { return obb_internal.SizeY(); }
    const FixedObb& Obb() const { return obb_internal; }

    bool IsIntersectRect(const FixedRect& other) const;
    bool IsIntersectObb(const FixedObb& obb) const { return obb.IsIntersectObb(obb_internal); }
    bool IsIntersectCircle(const FixedCircle& circle) const { return obb_internal.IsIntersectCircle(circle); }

private:
    FixedObb obb_internal;
};

/// Widens the bounds from `min` to `max` until they hold the point.
void Enclose(FixedVector point, FixedVector& min, FixedVector& max);

}  // namespace pw::GameLogic
