#pragma once

#include <compare>
#include <optional>
#include <string_view>

#include "engine/data/date_time.h"

namespace pw {

/// Whose midnight ends a day.
enum class DayZone { Local, Utc };

/// A date of the calendar, the year included, in whichever zone it was read.
struct CalendarDay {
    int year = 0;
    int dayOfYear = 0;  // from 1 to 366

    static CalendarDay Of(const DateTime& date) { return {date.year, date.DayOfYear()}; }

    auto operator<=>(const CalendarDay&) const = default;
};

/// Today by the SDK's network time.
CalendarDay NetToday(DayZone zone = DayZone::Local);

/// The rule of every change of day: only a date later than the latest one reached starts a day. A clock
/// put back or a zone crossed westward shows a date already lived, and starts none; nothing reached yet
/// lets any date start one.
inline bool IsLaterDay(CalendarDay today, std::optional<CalendarDay> latest) {
    return !latest || today > *latest;
}

/// Whether today, in the zone, is later than the latest date stored under `key`. Changes nothing.
bool DayHasCome(std::string_view key, DayZone zone = DayZone::Local);

/// As DayHasCome, and then stores today as the latest date: true once for each date that passes all
/// those before it. A latest date more than two days ahead, which no zone shows, is brought down to that.
/// The key keeps the day of the year, as saves always have, and the key with "_year" after it the year.
bool DayChanged(std::string_view key, DayZone zone = DayZone::Local);

}  // namespace pw
