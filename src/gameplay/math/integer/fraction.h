/*
 * Calculates with fractions of two 64-bit terms, without looking for common factors. Sums and
 * comparisons cross-multiply, so long chains need strip() now and then. A denominator may be
 * negative, which the sign tests and the ordering allow for.
 */
#pragma once

#include <compare>
#include <string>

#include "gameplay/math/integer/scalars.h"

namespace pw {

/// The fraction nom / den. It is never reduced; call strip() to keep its terms from growing.
struct VFactor {
    static const VFactor zero, one, pi, twoPi, Deg2Rad, Rad2Deg;

    // The default is 0/0, not the fraction `zero`. Adding to it gives 0/0 again, so a sum should
    // start from `zero`.
    int64_t nom = 0, den = 0;

    constexpr VFactor() = default;
    constexpr VFactor(Wrap64 n, Wrap64 d) : nom(n.value), den(d.value) {}

    constexpr int roundInt() const { return static_cast<int>(IntMath::Divide(nom, den)); }
    constexpr int integer() const { return static_cast<int>((Nom() / den).value); }
    constexpr float single() const { return den == 0 ? 0 : static_cast<double>(nom) / den; }

    constexpr bool IsZero() const { return nom == 0; }
    constexpr bool IsPositive() const { return !IsZero() && (nom > 0) == (den > 0); }
    constexpr bool IsNegative() const { return !IsZero() && !IsPositive(); }
    // The sign moves along: -2/3 becomes 3/-2. Inverting zero leaves a denominator of 0.
    constexpr VFactor Inverse() const { return {den, nom}; }

    /// Halves both terms until one fits 24 bits.
    constexpr void strip() {
        const auto large = [](int64_t term) { return term > upper_ || term < -upper_; };
        // Shifting both terms roughly keeps the ratio: 2^26 / 2^25 stops at 2^24 / 2^23. Neither
        // term reaches 0, since halving needs both to be beyond the limit.
        for (; large(nom) && large(den); den >>= 1) nom >>= 1;
    }

    friend constexpr std::strong_ordering operator<=>(VFactor a, VFactor b) {
        const Wrap64 left = a.Nom() * b.den, right = b.Nom() * a.den;
        // Multiplying by one negative denominator reverses the order. For 1/-2 and 1/3 the
        // products are 3 and -2, so they are compared the other way round and 1/-2 comes out less.
        return (a.den > 0) == (b.den > 0) ? left <=> right : right <=> left;
    }
    friend constexpr bool operator==(VFactor a, VFactor b) { return a <=> b == 0; }
    friend constexpr std::strong_ordering operator<=>(VFactor a, int64_t b) { return a <=> VFactor(b, 1); }
    friend constexpr bool operator==(VFactor a, int64_t b) { return a == VFactor(b, 1); }

    friend constexpr VFactor operator+(VFactor a, VFactor b) {
        // The denominators are simply multiplied: 1/2 + 1/4 gives 6/8.
        return {a.Nom() * b.den + b.Nom() * a.den, a.Den() * b.den};
    }
    friend constexpr VFactor operator-(VFactor a, VFactor b) { return a + -b; }
    friend constexpr VFactor operator+(VFactor a, int64_t b) { return a + VFactor(b, 1); }
    friend constexpr VFactor operator-(VFactor a, int64_t b) { return a - VFactor(b, 1); }
    friend constexpr VFactor operator*(VFactor a, int64_t b) { return {a.Nom() * b, a.den}; }
    friend constexpr VFactor operator/(VFactor a, int64_t b) { return {a.nom, a.Den() * b}; }
    // The order of the operands matters: an int on the left gives a rounded int, while one on the
    // right keeps the fraction.
    friend constexpr int operator*(int i, VFactor f) { return (f * i).roundInt(); }
    constexpr VFactor operator-() const { return {-Nom(), den}; }

    constexpr bool Equals(VFactor other) const { return *this == other; }

    /// Equal fractions hash alike, whatever their terms.
    constexpr int GetHashCode() const { return IsZero() ? 0 : std::bit_cast<int>(single()); }
    std::string ToString() const;

private:
    static constexpr int64_t upper_ = 16777215;

    constexpr Wrap64 Nom() const { return nom; }
    constexpr Wrap64 Den() const { return den; }
};

inline constexpr VFactor VFactor::zero{0, 1};
inline constexpr VFactor VFactor::one{1, 1};
// The terms matter, not just the ratio: atan2 subtracts table entries from pi.nom, and getIndex
// divides by twoPi.nom, so both must stay in ten-thousandths.
inline constexpr VFactor VFactor::pi{31416, 10000};
inline constexpr VFactor VFactor::twoPi{62832, 10000};
inline constexpr VFactor VFactor::Deg2Rad{175, 10000};
inline constexpr VFactor VFactor::Rad2Deg{570000, 10000};

}  // namespace pw
