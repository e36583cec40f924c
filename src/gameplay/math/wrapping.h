#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace pw {

/// A signed integer whose arithmetic is defined for all operands: it wraps, and a zero divisor gives 0.
template <class T>
struct Wrapping {
    using Bits = std::make_unsigned_t<T>;

    T value = 0;

    constexpr Wrapping(T number) : value(number) {}

    friend constexpr Wrapping operator+(Wrapping a, Wrapping b) { return T(Bits(a.value) + Bits(b.value)); }
    friend constexpr Wrapping operator-(Wrapping a, Wrapping b) { return T(Bits(a.value) - Bits(b.value)); }
    friend constexpr Wrapping operator*(Wrapping a, Wrapping b) { return T(Bits(a.value) * Bits(b.value)); }
    friend constexpr Wrapping operator-(Wrapping a) { return 0 - a; }
    friend constexpr Wrapping operator/(Wrapping a, Wrapping b) {
        if (b.value == 0) return 0;
        return b.value == -1 ? -a : a.value / b.value;
    }
    friend constexpr Wrapping operator%(Wrapping a, Wrapping b) { return a - a / b * b; }
    friend constexpr auto operator<=>(Wrapping, Wrapping) = default;

    constexpr Wrapping Abs() const { return value < 0 ? -*this : *this; }
};

using Wrap32 = Wrapping<int32_t>;
using Wrap64 = Wrapping<int64_t>;

/// Toward zero. What `T` cannot hold gives its nearest end, and not-a-number gives 0.
template <class T>
constexpr T Truncated(double number) {
    using Limits = std::numeric_limits<T>;
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    return number == number ? static_cast<T>(number) : 0;
}

}  // namespace pw
