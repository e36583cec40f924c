#pragma once

#include <functional>
#include <optional>
#include <string>

#include "assets/tables/encoding/wire_format.h"

namespace pw::pb {

/// Runs the reading of a table, and logs how long it took and why it failed, if it did.
void LogReading(const std::function<void()>& read);

/// The table in the bytes that `fetch` gives; nothing if either step throws.
template <class T>
std::optional<T> DecodeAndLog(const std::function<std::string()>& fetch) {
    std::optional<T> table;
    LogReading([&] { table = T::Decode(fetch()); });
    return table;
}

}  // namespace pw::pb
