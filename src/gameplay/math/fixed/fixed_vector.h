/*
 * Does plane vector arithmetic on fixed-point coordinates; operands are passed by value, and
 * Normalize alone changes the vector it is called on. Lengths come from the dot product of a
 * vector with itself, and distances, normalising and angles build on them. Forward and Right turn
 * a heading into the two axes of something that faces that way, and Turned uses the same sine and
 * cosine to measure a vector along those axes.
 */
#pragma once

#include <string>

#include "gameplay/math/fixed/fixed_number.h"

namespace pw::GameLogic {

/// A point or direction in the plane. A `face` is a heading in radians, clockwise from +Y.
struct FixedVector {
    // Declared without a value because the type is still incomplete here; the definition follows
    // the struct.
    static const FixedVector Zero;

    FixedNumber x, y;

    constexpr FixedVector() = default;
    constexpr FixedVector(FixedNumber _x, FixedNumber _y) : x(_x), y(_y) {}

    // A face of 0 gives (0, 1) here and (1, 0) from Right; a quarter turn gives (1, 0) and (0,
    // -1).
    static FixedVector Forward(FixedNumber face) { return {FixedNumber::Sin(face), FixedNumber::Cos(face)}; }
    static FixedVector Right(FixedNumber face) { return {FixedNumber::Cos(face), -FixedNumber::Sin(face)}; }

    friend constexpr FixedVector operator+(FixedVector a, FixedVector b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr FixedVector operator-(FixedVector a, FixedVector b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr FixedVector operator-(FixedVector v) { return {-v.x, -v.y}; }
    friend constexpr FixedVector operator*(FixedVector v, FixedNumber k) { return {v.x * k, v.y * k}; }
    friend constexpr FixedVector operator*(FixedNumber k, FixedVector v) { return v * k; }
    friend constexpr FixedVector operator/(FixedVector v, FixedNumber k) { return {v.x / k, v.y / k}; }
    constexpr bool operator==(const FixedVector&) const = default;
    constexpr bool Equals(FixedVector other) const { return *this == other; }
    constexpr int GetHashCode() const { return (Wrap32(x.GetHashCode()) * 31 + y.GetHashCode()).value; }
    std::string ToString() const { return "[x=" + x.ToString() + ", y=" + y.ToString(); }

    constexpr FixedNumber Dot(FixedVector vector) const { return x * vector.x + y * vector.y; }
    constexpr FixedNumber GetLengthSqr() const { return Dot(*this); }
    FixedNumber GetLength() const { return FixedNumber::Sqrt(GetLengthSqr()); }
    FixedNumber Distance(FixedVector pos) const { return (pos - *this).GetLength(); }

    /// Zero stays zero.
    FixedVector Normalized() const { return *this / GetLength(); }
    void Normalize() { *this = Normalized(); }

    /// Whole degrees from 0 to 180.
    static FixedNumber Angle(FixedVector from, FixedVector to) {
        // At length 1 the dot product is the cosine of the angle: (1, 0) and (0, 1) give 0, hence
        // 90. A zero vector also gives 0 and 90.
        return FixedNumber::Acos_Angle(from.Normalized().Dot(to.Normalized()));
    }

    /// Turned anticlockwise, which gives its coordinates along the axes of something with that face.
    FixedVector Turned(FixedNumber radians) const {
        // Forward holds the sine in x and the cosine in y, which fixes the order of these names.
        // Turning Forward(a) by a gives (0, 1), straight ahead.
        const auto [sine, cosine] = Forward(radians);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

inline constexpr FixedVector FixedVector::Zero;

}  // namespace pw::GameLogic
