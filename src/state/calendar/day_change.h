#pragma once

#include <string_view>

namespace pw {

/// Whose midnight ends a day.
enum class DayZone { Local, Utc };

/// The day of the year, from 1 to 366, by the SDK's network time.
int NetDayOfYear(DayZone zone = DayZone::Local);

/// Whether today differs from the day stored under `key`, which it then replaces: true once a day.
/// The year is not compared.
bool DayChanged(std::string_view key, DayZone zone = DayZone::Local);

}  // namespace pw
