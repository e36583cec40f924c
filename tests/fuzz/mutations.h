#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw::fuzz {

/// At the edges of int, int64_t, float, Decimal and the calendar, with spaces between.
inline constexpr std::string_view kAwkwardNumbers =
    "0 1 -1 2 3 7 99 1000 -1000 65536 0.5 -0.5 0.000000000000000001 2147483647 -2147483648 4294967296 "
    "253402300800000 9223372036854775807 -9223372036854775808 9999999999999999999 3e38 -3e38 1e-40 1e308";

/// The JSON or XML document with some of its values replaced by awkward ones; nothing for other input.
std::optional<std::string> WithOtherValues(std::string_view document, unsigned seed);

}  // namespace pw::fuzz
