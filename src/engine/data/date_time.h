#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Dates and time zones. An instant is a count of Unix milliseconds. Safe on any thread.
namespace pw {

inline constexpr int64_t kMillisPerDay = 86'400'000;

/// What a calendar and a clock show, in whichever zone it was made for.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static DateTime Utc(int64_t unixMillis);
    static DateTime Local(int64_t unixMillis);
    static DateTime InZone(int64_t unixMillis, std::string_view zoneId);

    /// The device's local date and time by the wall clock.
    static DateTime Now();

    /// The instant at which UTC shows this.
    int64_t ToUnixMillis() const;

    /// From 1 to 366.
    int DayOfYear() const;

    /// 0 is Sunday.
    int DayOfWeek() const;

    /// Replaces yyyy, MM, dd, HH, mm, ss and fff in the pattern.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
};

/// Reads "2026-03-01", "2026-03-01 09:00:00" or "2026-03-01T09:00:00.5+02:00"; UTC unless it says otherwise.
std::optional<int64_t> ParseIsoDate(std::string_view text);

/// Reads the date of an HTTP header, such as "Sun, 01 Mar 2026 09:00:00 GMT".
std::optional<int64_t> ParseHttpDate(std::string_view text);
std::string FormatHttpDate(int64_t unixMillis);

namespace TimeZone {

/// The device's zone, such as "Europe/Lisbon". It follows the TZ variable unless another was set.
std::string LocalId();

/// From now on the device is in that zone, as when its owner picks another; empty follows TZ again.
void SetLocal(std::string_view zoneId);

bool IsKnown(std::string_view zoneId);

/// How far the zone is ahead of UTC at that instant; 0 for an unknown zone.
int OffsetMillis(std::string_view zoneId, int64_t unixMillis);

}  // namespace TimeZone
}  // namespace pw
