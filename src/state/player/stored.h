#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/decimal.h"

namespace pw {

/// One value of the plain preferences, read and written on every access:
///
///     const Stored<int> spins{"wheelGetNum"};
///     spins.Add(1);
///
/// `T` is int, float or std::string; bool, kept as 1 or 0; or int64_t or Decimal, kept as text.
/// What is absent or does not parse reads as the fallback.
template <class T>
class Stored {
public:
    explicit Stored(std::string_view key, T fallback = {}) : key_(key), fallback_(std::move(fallback)) {}

    T Get() const;
    void Set(const T& value) const;

    /// Gives the new value.
    template <class Amount>
    T Add(Amount amount) const {
        const T sum = Get() + amount;
        Set(sum);
        return sum;
    }

private:
    std::string key_;
    T fallback_;
};

}  // namespace pw
