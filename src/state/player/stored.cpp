/*
 * Translates each supported type to and from the form the preferences keep, with the branch chosen
 * at compile time. `Get` and `Set` must agree on that form, so changing a branch in one means
 * changing the other.
 */
#include "state/player/stored.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "engine/base/strings.h"
#include "engine/storage/preferences.h"

namespace pw {
namespace {

/// The game counts on from what it reads, so a damaged save must leave it room to.
template <class Whole>
Whole WithRoom(Whole value) {
    // Dividing before multiplying avoids overflow. For a 32-bit int the bound is 2145385473, which
    // leaves about two million to count on.
    constexpr Whole kLargest = std::numeric_limits<Whole>::max() / 1024 * 1023;
    return std::clamp<Whole>(value, -kLargest, kLargest);
}

}  // namespace

template <class T>
T Stored<T>::Get() const {
    // The clamp is outermost for whole numbers, so it bounds the fallback too. A bool is true only
    // for a stored 1.
    if constexpr (std::is_same_v<T, int>)
        return WithRoom(Preferences::GetInt(key_, fallback_));
    else if constexpr (std::is_same_v<T, bool>)
        return Preferences::GetInt(key_, fallback_) == 1;
    else if constexpr (std::is_same_v<T, float>)
        return Preferences::GetFloat(key_, fallback_);
    else if constexpr (std::is_same_v<T, int64_t>)
        return WithRoom(ParseNumber<int64_t>(Preferences::GetString(key_)).value_or(fallback_));
    else if constexpr (std::is_same_v<T, Decimal>)
        return Decimal::Parse(Preferences::GetString(key_)).value_or(fallback_);
    else
        return Preferences::GetString(key_, fallback_);
}

template <class T>
void Stored<T>::Set(const T& value) const {
    if constexpr (std::is_same_v<T, bool>)
        Preferences::SetInt(key_, value ? 1 : 0);
    else if constexpr (std::is_same_v<T, int64_t>)
        Preferences::SetString(key_, std::to_string(value));
    else if constexpr (std::is_same_v<T, Decimal>)
        Preferences::SetString(key_, value.ToString());
    else
        Preferences::Set(key_, value);
}

// The member bodies are visible only here, so a type without a line below compiles elsewhere but
// fails to link.
template class Stored<int>;
template class Stored<bool>;
template class Stored<float>;
template class Stored<int64_t>;
template class Stored<Decimal>;
template class Stored<std::string>;

}  // namespace pw
