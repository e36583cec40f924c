#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

/// An exact decimal number with eighteen decimals, below 10^19 in size: the type of all money.
///
/// Products and quotients are rounded half away from zero at the last decimal. Leaving the range
/// throws std::overflow_error, dividing by zero std::domain_error.
class Decimal {
public:
    static constexpr int kDecimals = 18;

    constexpr Decimal() = default;
    template <std::signed_integral Integer>
    constexpr Decimal(Integer whole) : units_(whole * kOne) {}

    /// Reads "12", "-0.5" or "1.2e3", with white space around it.
    static std::optional<Decimal> Parse(std::string_view text);

    /// The decimal that a float means: its seven significant digits, so 0.01f is exactly 0.01.
    static Decimal FromFloat(float value);

    /// The shortest form: no exponent, no trailing zeros.
    std::string ToString() const;

    /// Rounded, with exactly that many decimals.
    std::string ToFixed(int decimals) const;

    /// For fills and animation, never for an amount that is kept.
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    /// The whole part.
    int64_t ToInt64() const;

    /// Cut toward zero.
    Decimal Truncated(int decimals = 0) const;

    /// Rounded half away from zero.
    Decimal Rounded(int decimals = 0) const;

    Decimal Abs() const { return units_ < 0 ? -*this : *this; }

    Decimal operator-() const { return FromUnits(-units_); }
    friend Decimal operator+(Decimal a, Decimal b) { return FromUnits(a.units_ + b.units_); }
    friend Decimal operator-(Decimal a, Decimal b) { return FromUnits(a.units_ - b.units_); }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const Decimal& value);

private:
    static constexpr __int128 kOne = 1'000'000'000'000'000'000;

    static Decimal FromUnits(__int128 units);

    __int128 units_ = 0;
};

/// An exact literal: `0.01_dec`.
Decimal operator""_dec(const char* digits);

}  // namespace pw
