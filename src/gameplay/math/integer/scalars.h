#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

#include "gameplay/math/wrapping.h"

/// Whole-number math that gives the same bits on every device. It wraps, and a zero divisor gives 0.
namespace pw::IntMath {

/// To the nearest integer, halves away from zero.
template <class T>
constexpr T Divide(Wrapping<T> a, std::type_identity_t<Wrapping<T>> b) {
    return (((a < 0) == (b < 0) ? a + b / 2 : a - b / 2) / b).value;
}

/// In 64 bits if either operand has them.
template <std::signed_integral A, std::signed_integral B>
constexpr auto Divide(A a, B b) {
    return Divide(Wrapping<std::common_type_t<A, B, int>>(a), b);
}

/// The square root, rounded down, found two bits of `a` at a time.
template <std::unsigned_integral T>
constexpr T FloorRoot(T a) {
    constexpr int kBits = std::numeric_limits<T>::digits;
    T remainder = 0, root = 0;
    for (int round = 0; round < kBits / 2; ++round, a <<= 2) {
        remainder = remainder << 2 | a >> (kBits - 2);
        root <<= 1;
        if (remainder > root) {
            remainder -= root + 1;
            root += 2;
        }
    }
    return root >> 1;
}

constexpr uint32_t Sqrt32(uint32_t a) { return FloorRoot(a); }
constexpr uint64_t Sqrt64(uint64_t a) { return FloorRoot(a); }

/// 0 for a negative number.
constexpr int64_t SqrtLong(int64_t a) { return a <= 0 ? 0 : a <= UINT32_MAX ? Sqrt32(a) : Sqrt64(a); }

/// Exact below 2^62.
constexpr int Sqrt(int64_t a) { return static_cast<int>(SqrtLong(a)); }

constexpr int64_t Clamp(int64_t a, int64_t min, int64_t max) { return a < min ? min : a > max ? max : a; }
constexpr int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }

template <std::signed_integral T>
constexpr T Lerp(T src, T dest, T nom, T den) {
    return Divide((Wrapping<T>(dest) - src) * nom + Wrapping<T>(den) * src, den);
}

/// 0 counts as one.
constexpr bool IsPowerOfTwo(int x) { return std::popcount(static_cast<uint32_t>(x)) <= 1; }

/// 0 for a number that is not positive.
constexpr int CeilPowerOfTwo(int x) {
    return static_cast<int>(int64_t{1} << std::bit_width(static_cast<uint32_t>(x) - 1));
}

/// To the nearest integer, halves to even.
constexpr int RoundToInt(double number) {
    const int whole = Truncated<int>(number);
    const double rest = number < 0 ? whole - number : number - whole;
    const bool outward = rest > 0.5 || (rest == 0.5 && whole % 2 != 0);
    return outward ? Truncated<int>(number < 0 ? whole - 1.0 : whole + 1.0) : whole;
}

}  // namespace pw::IntMath
