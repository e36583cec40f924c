#pragma once

#include <cstdint>
#include <string>

namespace pw {

/// The instant in the device's time zone, as the device's culture writes a short date and a time with
/// seconds: "3/1/2026, 9:00:00 AM" or "1.3.2026, 09:00:00". Main thread only.
std::string FormatLocalDateTime(int64_t unixMillis);

}  // namespace pw
