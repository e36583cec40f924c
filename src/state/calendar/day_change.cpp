#include "state/calendar/day_change.h"

#include <chrono>
#include <string>

#include "state/player/stored.h"
#include "state/sdk/super_sdk.h"

namespace pw {
namespace {

constexpr std::string_view kYearSuffix = "_year";
constexpr int kLastYear = 9999;  // of the calendar

/// A save from before the year was kept holds the day alone. Within a zone's difference ahead of today it
/// was reached this year, by a zone or a clock put back; farther ahead it is last year's, so that a player
/// back after months loses no day.
CalendarDay OfAnOlderSave(int dayOfYear, CalendarDay today) {
    const bool thisYear = dayOfYear <= today.dayOfYear + kMostDaysBetweenZones;
    return {thisYear ? today.year : today.year - 1, dayOfYear};
}

Stored<int> YearOf(std::string_view key) { return Stored<int>(std::string(key).append(kYearSuffix)); }

/// Nothing where no date that a calendar shows is stored.
std::optional<CalendarDay> StoredDay(std::string_view key, CalendarDay today) {
    const int day = Stored<int>(key).Get();
    if (day < 1 || day > 366) return std::nullopt;
    const int year = YearOf(key).Get();
    if (year == 0) return OfAnOlderSave(day, today);
    if (year < 0 || year > kLastYear) return std::nullopt;
    return CalendarDay{year, day};
}

int DaysIn(int year) { return std::chrono::year{year}.is_leap() ? 366 : 365; }

CalendarDay DaysLater(CalendarDay day, int days) {
    for (day.dayOfYear += days; day.dayOfYear > DaysIn(day.year); ++day.year)
        day.dayOfYear -= DaysIn(day.year);
    return day;
}

void Keep(std::string_view key, CalendarDay day) {
    Stored<int>(key).Set(day.dayOfYear);
    YearOf(key).Set(day.year);
}

}  // namespace

std::optional<CalendarDay> WithinReach(std::optional<CalendarDay> latest, CalendarDay today) {
    const CalendarDay most = DaysLater(today, kMostDaysBetweenZones);
    return latest && *latest > most ? most : latest;
}

CalendarDay NetToday(DayZone zone) {
    const int64_t now = SuperSdk::GetNetTimeStamp();
    return CalendarDay::Of(zone == DayZone::Local ? DateTime::Local(now) : DateTime::Utc(now));
}

bool DayHasCome(std::string_view key, DayZone zone) {
    const CalendarDay today = NetToday(zone);
    return IsLaterDay(today, WithinReach(StoredDay(key, today), today));
}

bool DayChanged(std::string_view key, DayZone zone) {
    const CalendarDay today = NetToday(zone);
    const std::optional<CalendarDay> stored = StoredDay(key, today), latest = WithinReach(stored, today);
    if (IsLaterDay(today, latest)) {
        Keep(key, today);
        return true;
    }
    if (latest != stored) Keep(key, *latest);
    return false;
}

}  // namespace pw
