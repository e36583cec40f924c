/*
 * Represents fractions as 64-bit integers counted in 65536ths, so sums, comparisons and remainders
 * work directly on the bits while products and quotients need rescaling. Operators go through
 * Raw(), which hands the bits to a wrapping integer type, and come back through FromBits.
 * Conversions from int and float are implicit, those from double and raw bits explicit.
 */
#pragma once

#include <cstdint>
#include <string>

#include "gameplay/math/wrapping.h"

namespace pw::GameLogic {

/// A signed 48.16 fixed-point number that gives the same bits on every device. An int or a float
/// converts by itself, so either may be an operand. Arithmetic wraps and never fails.
class FixedNumber {
public:
    static constexpr int FIX_FRAC_BITS = 16;
    static const FixedNumber Zero, One, FN_360, PI, E;
    // Six raw steps, about 0.00009.
    static const FixedNumber EPSILON;  // where iterations stop

    constexpr FixedNumber() = default;
    constexpr FixedNumber(int x) : bits(x * kOne) {}
    // The fraction beyond 16 bits is cut off, not rounded: 0.1f gives 6553 bits, slightly under a
    // tenth.
    constexpr FixedNumber(float x) : bits(Truncated<int64_t>(x * kOne)) {}
    constexpr explicit FixedNumber(double x) : bits(Truncated<int64_t>(x * kOne)) {}

    /// From raw bits, which FromBits says more plainly.
    constexpr explicit FixedNumber(int64_t _bits) : bits(_bits) {}
    // Keeps raw bits apart from whole numbers: FixedNumber(1) is one, but FromBits(1) is one
    // 65536th.
    static constexpr FixedNumber FromBits(Wrap64 raw) { return FixedNumber(raw.value); }

    constexpr int64_t GetBits() const { return bits; }
    constexpr void SetBits(int64_t _bits) { bits = _bits; }

    friend constexpr FixedNumber operator+(FixedNumber a, FixedNumber b) {
        return FromBits(a.Raw() + b.bits);
    }
    friend constexpr FixedNumber operator-(FixedNumber a, FixedNumber b) {
        return FromBits(a.Raw() - b.bits);
    }

    /// Rounds toward minus infinity.
    friend constexpr FixedNumber operator*(FixedNumber a, FixedNumber b) {
        // The raw product has 32 fraction bits, and the shift drops 16 of them. It wraps before
        // the shift, so a result is right only while its size stays below 2^31, although the type
        // itself holds far more.
        return FromBits((a.Raw() * b.bits).value >> FIX_FRAC_BITS);
    }

    /// Rounds toward zero; a zero divisor gives zero.
    friend constexpr FixedNumber operator/(FixedNumber a, FixedNumber b) {
        // The dividend is scaled up first to keep the fraction: 1 / 3 gives 21845 bits. This
        // limits the dividend to sizes below 2^31.
        return FromBits(a.Raw() * kOne / b.bits);
    }

    /// Has the dividend's sign; a zero divisor gives the dividend.
    friend constexpr FixedNumber operator%(FixedNumber a, FixedNumber b) {
        // Both operands have the same scale, so no shift is needed: -370 % 360 is -10.
        return FromBits(a.Raw() % b.bits);
    }

    constexpr FixedNumber operator-() const { return FromBits(-Raw()); }
    constexpr FixedNumber operator+() const { return *this; }
    friend constexpr auto operator<=>(FixedNumber, FixedNumber) = default;
    constexpr bool Equals(FixedNumber other) const { return *this == other; }
    constexpr int GetHashCode() const { return static_cast<int>(bits ^ bits >> 32); }

    static constexpr FixedNumber Abs(FixedNumber num) { return FromBits(num.Raw().Abs()); }
    static constexpr FixedNumber Max(FixedNumber p1, FixedNumber p2) { return p1 > p2 ? p1 : p2; }
    static constexpr FixedNumber Min(FixedNumber p1, FixedNumber p2) { return p1 < p2 ? p1 : p2; }
    static constexpr FixedNumber Clamp(FixedNumber num, FixedNumber min, FixedNumber max) {
        return num < min ? min : Min(num, max);
    }
    static constexpr FixedNumber Clamp01(FixedNumber num) { return Clamp(num, 0, 1); }
    static constexpr FixedNumber Precision() { return FromBits(1); }
    static constexpr FixedNumber MaxValue() { return FromBits(INT64_MAX); }

    constexpr float ToFloat() const { return static_cast<float>(bits) / kOne; }
    constexpr double ToDouble() const { return static_cast<double>(bits) / kOne; }
    std::string ToString() const;
    constexpr int ToInt() const { return Floor(); }
    // The shift rounds down for negative numbers too, so -0.5 gives -1, and ToInt does the same,
    // unlike a cast from float.
    constexpr int Floor() const { return static_cast<int>(bits >> FIX_FRAC_BITS); }
    // Adding one step less than a whole leaves 2 at 2 but lifts the next number above it to 3.
    constexpr int Ceil() const { return FromBits(Raw() + (kOne - 1)).Floor(); }

    /// Halves go away from zero.
    constexpr int RoundToInt() const { return FromBits(Raw() + (kOne / 2 - (bits < 0))).Floor(); }

    // Multiplying before dividing saves precision: 180 degrees gives exactly PI, whereas PI / 180
    // taken first would be cut to 1143 bits and return 205740 instead of 205887.
    static constexpr FixedNumber AngleToRadian(FixedNumber angle) { return angle * PI / 180; }
    static constexpr FixedNumber RadianToAngle(FixedNumber radian) { return radian * 180 / PI; }
    static constexpr FixedNumber AngleClamp360(FixedNumber angle) {
        // The first remainder may be negative, and the second removes the turn added to correct
        // that: -370 goes to -10, then 350, while 720 goes to 0, 360 and back to 0.
        return (angle % FN_360 + FN_360) % FN_360;
    }

    /// Zero for a negative number.
    static FixedNumber Sqrt(FixedNumber num);

    // As in FixedExpLogFunc and FixedTriFunc.
    static FixedNumber Log(FixedNumber x);
    static FixedNumber Exp(FixedNumber x);
    static FixedNumber Pow(FixedNumber a, FixedNumber x);
    static FixedNumber Sin(FixedNumber p1);
    static FixedNumber Cos(FixedNumber p1);
    static FixedNumber Asin_Angle(FixedNumber x);
    static FixedNumber Acos_Angle(FixedNumber x);

private:
    static constexpr int64_t kOne = 1 << FIX_FRAC_BITS;

    constexpr Wrap64 Raw() const { return bits; }

    int64_t bits = 0;
};

// Defined outside the class because a constexpr object needs its type to be complete.
inline constexpr FixedNumber FixedNumber::Zero = 0;
inline constexpr FixedNumber FixedNumber::One = 1;
inline constexpr FixedNumber FixedNumber::FN_360 = 360;
inline constexpr FixedNumber FixedNumber::EPSILON = FromBits(6);
inline constexpr FixedNumber FixedNumber::PI = FromBits(205887);
inline constexpr FixedNumber FixedNumber::E = FromBits(178145);

}  // namespace pw::GameLogic
