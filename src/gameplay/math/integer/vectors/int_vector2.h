/*
 * Holds a flat integer vector whose sums and products wrap instead of overflowing. Dot product and
 * determinant are computed in 64 bits; the lengths build on that, while the `int` forms keep the
 * low 32 bits. Scaling by a fraction goes through VFactor, and IntMath::Divide is a short way to
 * it.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/base/maths/math.h"
#include "gameplay/math/integer/fraction.h"

namespace pw {

// Only named here, since int_vector3.h includes this header and needs the whole of VInt2.
struct VInt3;

/// A point or direction in the plane, in thousandths of a world unit.
struct VInt2 {
    // A class is incomplete inside its own body, so the value is given below it.
    static const VInt2 zero;

    /// A 2 x 2 matrix for each clockwise quarter turn.
    static constexpr int Rotations[16] = {1, 0, 0, 1, 0, 1, -1, 0, -1, 0, 0, -1, 0, -1, 1, 0};

    int x = 0, y = 0;

    constexpr VInt2() = default;
    constexpr VInt2(Wrap32 _x, Wrap32 _y) : x(_x.value), y(_y.value) {}
    explicit VInt2(Vec2 position);
    explicit operator Vec2() const;
    static VInt2 FromInt3XZ(VInt3 o);
    static VInt3 ToInt3XZ(VInt2 o);

    friend constexpr VInt2 operator+(VInt2 a, VInt2 b) { return {Wrap32(a.x) + b.x, Wrap32(a.y) + b.y}; }
    friend constexpr VInt2 operator-(VInt2 a, VInt2 b) { return a + -b; }
    friend constexpr VInt2 operator-(VInt2 v) { return v * -1; }
    friend constexpr VInt2 operator*(VInt2 v, int k) { return {Wrap32(v.x) * k, Wrap32(v.y) * k}; }
    friend constexpr VInt2 operator*(VInt2 v, VFactor f) { return {v.x * f, v.y * f}; }
    friend constexpr VInt2 operator/(VInt2 v, VFactor f) { return v * f.Inverse(); }
    constexpr bool operator==(const VInt2&) const = default;
    constexpr bool Equals(VInt2 other) const { return *this == other; }
    constexpr int GetHashCode() const { return Dot(*this, {49157, 98317}); }
    std::string ToString() const;

    static constexpr int64_t DotLong(VInt2 a, VInt2 b) {
        return (Wrap64(a.x) * b.x + Wrap64(a.y) * b.y).value;
    }
    // (50000, 0) with itself is 2,500,000,000, which comes out as -1,794,967,296.
    static constexpr int Dot(VInt2 a, VInt2 b) { return static_cast<int>(DotLong(a, b)); }
    // Positive if `b` lies counterclockwise of `a` with y pointing up, zero if they are parallel
    // or one of them is zero.
    static constexpr int64_t DetLong(VInt2 a, VInt2 b) {
        return (Wrap64(a.x) * b.y - Wrap64(a.y) * b.x).value;
    }

    constexpr int sqrMagnitude() const { return Dot(*this, *this); }
    constexpr int64_t sqrMagnitudeLong() const { return DotLong(*this, *this); }
    constexpr int magnitude() const { return IntMath::Sqrt(sqrMagnitudeLong()); }

    /// To a length of about 1000; zero stays zero.
    void Normalize() { *this = normalized(); }
    VInt2 normalized() const;
    static VInt2 ClampMagnitude(VInt2 v, int maxLength);

    /// By `r` quarter turns, clockwise if positive.
    static constexpr VInt2 Rotate(VInt2 v, int r) {
        // The mask also folds negative turns: -1 becomes 3, the last matrix, which takes (1000, 0)
        // to (0, 1000).
        const int* m = Rotations + (r & 3) * 4;
        return {Dot({m[0], m[1]}, v), Dot({m[2], m[3]}, v)};
    }

    // By component, so (1, 5) and (3, 2) give (1, 2), which is neither of them.
    static constexpr VInt2 Min(VInt2 a, VInt2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr VInt2 Max(VInt2 a, VInt2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    constexpr void Min(VInt2 r) { *this = Min(*this, r); }
    constexpr void Max(VInt2 r) { *this = Max(*this, r); }
};

inline constexpr VInt2 VInt2::zero;

namespace IntMath {

/// Each component times `m`, then divided by `b`, in 64 bits.
constexpr VInt2 Divide(VInt2 a, int64_t m, int64_t b) { return a * VFactor(m, b); }
constexpr VInt2 Divide(VInt2 a, int64_t b) { return Divide(a, 1, b); }

}  // namespace IntMath
}  // namespace pw
