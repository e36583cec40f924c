#pragma once

#include <concepts>
#include <limits>

namespace pw {

/// `count + amount`, held at the end of the type's range that the sum would pass. Counts that a save or a
/// server gives can be as large as their type allows, and a prize as large again.
template <std::integral T>
constexpr T SaturatingAdd(T count, T amount) {
    T sum{};
    if (!__builtin_add_overflow(count, amount, &sum)) return sum;
    return amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace pw
