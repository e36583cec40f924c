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

    /// Its midnight in UTC.
    DateTime Midnight() const {
        constexpr int64_t kMillisPerDay = 86'400'000;
        return DateTime::Utc(DateTime{.year = year}.ToUnixMillis() + (dayOfYear - 1) * kMillisPerDay);
    }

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

// At one instant the dates of UTC-12 and UTC+14 lie 26 hours apart.
inline constexpr int kMostDaysBetweenZones = 2;

/// The latest date reached, at most as far ahead of today as a zone's date can be. One farther ahead was
/// reached by a clock put forward, or a save edited, and is brought down to that, to be stored so: the day
/// that it gave early is paid back, and a wrong clock costs no more than those two days.
std::optional<CalendarDay> WithinReach(std::optional<CalendarDay> latest, CalendarDay today);

/// Whether today, in the zone, is later than the latest date stored under `key`. Changes nothing.
bool DayHasCome(std::string_view key, DayZone zone = DayZone::Local);

/// As DayHasCome, and then stores today as the latest date: true once for each date that passes all
/// those before it, after WithinReach.
/// The key keeps the day of the year, as saves always have, and the key with "_year" after it the year.
bool DayChanged(std::string_view key, DayZone zone = DayZone::Local);

}  // namespace pw
