/*
 * Holds an integer vector in space with wrapping arithmetic and several kinds of length.
 * Operations on `int` and VFactor stay in whole numbers, while the overloads that take floats
 * round back to them. Horizontal queries drop y through `xz` and reuse the flat vector. Components
 * are raw thousandths, so a product of two vectors carries the factor 1000 twice until the caller
 * divides by Precision.
 */
#pragma once

#include <string>

#include "gameplay/math/integer/vectors/int_vector2.h"

namespace pw {

/// A point or direction in space, in thousandths of a world unit. Floats round with halves to even.
struct VInt3 {
    // The same scale in three forms. The constants below the struct and worldMagnitude spell it
    // out as literals, so all of them have to change together.
    static constexpr int Precision = 1000;
    static constexpr float FloatPrecision = 1000;
    static constexpr float PrecisionFactor = 0.001f;
    static const VInt3 zero, one, half, forward, up, right;

    int x = 0, y = 0, z = 0;

    constexpr VInt3() = default;
    // Wrap32 parameters take the result of wrapped arithmetic as well as a plain `int`.
    constexpr VInt3(Wrap32 _x, Wrap32 _y, Wrap32 _z) : x(_x.value), y(_y.value), z(_z.value) {}
    explicit VInt3(Vec3 position);
    explicit operator Vec3() const { return vec3(); }
    explicit operator std::string() const { return ToString(); }
    Vec3 vec3() const { return Vec3(x, y, z) * PrecisionFactor; }
    // Here z becomes the flat vector's y.
    constexpr VInt2 xz() const { return {x, z}; }

    /// Any index but 0 and 1 is z.
    constexpr int& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    constexpr int operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }

    friend constexpr VInt3 operator+(VInt3 a, VInt3 b) {
        return {Wrap32(a.x) + b.x, Wrap32(a.y) + b.y, Wrap32(a.z) + b.z};
    }
    friend constexpr VInt3 operator-(VInt3 a, VInt3 b) { return a + -b; }
    friend constexpr VInt3 operator-(VInt3 v) { return v * -1; }
    // By component and without dividing by 1000: `one * one` is 1,000,000 in each.
    friend constexpr VInt3 operator*(VInt3 a, VInt3 b) {
        return {Wrap32(a.x) * b.x, Wrap32(a.y) * b.y, Wrap32(a.z) * b.z};
    }
    friend constexpr VInt3 operator*(VInt3 v, int k) { return v * VInt3(k, k, k); }
    friend constexpr VInt3 operator*(VInt3 v, VFactor f) { return {v.x * f, v.y * f, v.z * f}; }
    friend constexpr VInt3 operator/(VInt3 v, VFactor f) { return v * f.Inverse(); }
    friend VInt3 operator*(VInt3 v, float k);
    friend VInt3 operator*(VInt3 v, double k);
    friend VInt3 operator*(VInt3 v, Vec3 k);
    friend VInt3 operator/(VInt3 v, float k);
    constexpr bool operator==(const VInt3&) const = default;
    constexpr bool Equals(VInt3 other) const { return *this == other; }
    constexpr bool IsEqualXZ(VInt3 rhs) const { return xz() == rhs.xz(); }
    int GetHashCode() const;
    std::string ToString() const;

    static constexpr int64_t DotXZLong(VInt3 a, VInt3 b) { return VInt2::DotLong(a.xz(), b.xz()); }
    static constexpr int64_t DotLong(VInt3 a, VInt3 b) { return (Wrap64(a.y) * b.y + DotXZLong(a, b)).value; }
    static constexpr int Dot(VInt3 a, VInt3 b) { return static_cast<int>(DotLong(a, b)); }
    static VInt3 Cross(VInt3 lhs, VInt3 rhs);

    /// In radians; a right angle if either is zero.
    static float Angle(VInt3 lhs, VInt3 rhs);
    static VFactor AngleInt(VInt3 lhs, VInt3 rhs);

    constexpr int64_t sqrMagnitudeLong() const { return DotLong(*this, *this); }
    constexpr int64_t sqrMagnitudeLong2D() const { return DotXZLong(*this, *this); }
    // Wraps once the squared length passes 2,147,483,647, so beyond a length of about 46,340, or
    // 46 world units.
    constexpr int unsafeSqrMagnitude() const { return Dot(*this, *this); }
    // In double, so it cannot overflow; sums above 2^53 may lose their last bits.
    constexpr double sqrMagnitude() const { return double(x) * x + double(y) * y + double(z) * z; }
    constexpr int magnitude() const { return IntMath::Sqrt(sqrMagnitudeLong()); }
    constexpr int costMagnitude() const { return magnitude(); }
    constexpr int magnitude2D() const { return xz().magnitude(); }
    float safeMagnitude() const;
    float worldMagnitude() const;    // in world units
    float safeSqrMagnitude() const;  // in world units
    int64_t XZSqrMagnitude(VInt3 rhs) const;

    // The lowest `int` has no positive counterpart and stays as it is.
    constexpr VInt3 abs() const { return {Wrap32(x).Abs(), Wrap32(y).Abs(), Wrap32(z).Abs()}; }
    // A quarter turn about the vertical with y kept: `forward` becomes `right`.
    constexpr VInt3 Normal2D() const { return {z, y, -Wrap32(x)}; }

    // These three change the vector. Zero stays zero.
    constexpr VInt3 DivBy2() { return *this = {x >> 1, y >> 1, z >> 1}; }
    VInt3 NormalizeTo(int newMagn);
    int64_t Normalize();  // to a length of about 1000; returns the old one

    /// The horizontal direction after the turn, about 1000 long.
    VInt3 RotateY(VFactor radians) const;
    VInt3 RotateY(int degree) const;

    static VInt3 MoveTowards(VInt3 from, VInt3 to, int dt);
    static VInt3 Lerp(VInt3 a, VInt3 b, float f);
    // Not clamped: a factor above 1 goes past `b`.
    static constexpr VInt3 Lerp(VInt3 a, VInt3 b, VFactor f) { return a + (b - a) * f; }
    static VInt3 Lerp(VInt3 a, VInt3 b, int factorNom, int factorDen);
};

inline constexpr VInt3 VInt3::zero;
inline constexpr VInt3 VInt3::one{1000, 1000, 1000};
inline constexpr VInt3 VInt3::half{500, 500, 500};
inline constexpr VInt3 VInt3::forward{0, 0, 1000};
inline constexpr VInt3 VInt3::up{0, 1000, 0};
inline constexpr VInt3 VInt3::right{1000, 0, 0};

namespace IntMath {

/// Each component times `m`, then divided by `b`, in 64 bits.
constexpr VInt3 Divide(VInt3 a, int64_t m, int64_t b) { return a * VFactor(m, b); }
constexpr VInt3 Divide(VInt3 a, int64_t b) { return Divide(a, 1, b); }
// An `int` divisor picks this overload, which rounds halves away from zero: 1500 / 1000 gives 2
// and -1500 / 1000 gives -2. A zero divisor gives the zero vector.
constexpr VInt3 Divide(VInt3 a, int b) { return {Divide(a.x, b), Divide(a.y, b), Divide(a.z, b)}; }

}  // namespace IntMath
}  // namespace pw
