#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/lifetime/callback.h"
#include "engine/data/date_time.h"

// Dates and spans. Seconds count from 1970 in UTC; "local" is UTC+8, whatever the device's zone.
namespace pw {

enum class enKarstDayOfWeek {
    enMonday = 1,
    enTuesday,
    enWednesday,
    enThursday,
    enFriday,
    enSaturday,
    enSunday
};

namespace DateTimeExtension {
enKarstDayOfWeek GetDayOfWeek(const DateTime& date);
}

namespace Utility {

inline constexpr int UTC_OFFSET_LOCAL = 28'800;
inline constexpr int64_t UTCTICK_PER_SECONDS = 10'000'000;
inline constexpr int s_daySecond = 86'400;

enum class enDTFormate { FULL, DATE, TIME };

DateTime ToUtcTime(int64_t secs);
DateTime ToUtcTime2Local(int64_t secs, int ms = 0);

/// Of a local date; 0 for one that is not after the start of 1970 in UTC.
uint32_t ToUtcSeconds(const DateTime& dateTime);

std::string GetUtcToLocalTimeStringFormat(int64_t secs, std::string_view format);

// These read dates written as yyyyMMddHHmmss, and throw std::invalid_argument for an impossible one.
uint32_t GetLocalTimeFormattedStrToUtc(std::string_view text);
DateTime ULongToDateTime(uint64_t value);

/// `defaultIfNone` where the text is not a number.
DateTime StringToDateTime(std::string_view text, const DateTime& defaultIfNone);

/// Of a time written as HHmmss.
int GetSecondsFromHourMinuteSecond(int value);
DateTime SecondsToDateTime(int year, int month, int day, int secondsInDay);

/// The seconds until the next local midnight.
int GetNewDayDeltaSec(int64_t nowSec);

/// The last local midnight.
int64_t GetZeroBaseSecond(int64_t utcSec);

bool IsSameDay(int64_t secs1, int64_t secs2);

/// Whether fewer days lie between the two than the later one's day of the week.
bool IsSameWeek(const DateTime& dtmS, const DateTime& dtmE);
bool IsSameWeek(int64_t startSecs, int64_t endSecs);

constexpr int Hours2Second(int hours) { return hours * 3600; }
constexpr int Minutes2Seconds(int minutes) { return minutes * 60; }
constexpr bool IsOverOneDay(int64_t secs) { return secs >= s_daySecond; }

std::string DateTimeFormatString(const DateTime& dt, enDTFormate fm);

/// "HH:mm:ss", with as many hours as it takes.
std::string SecondsToTimeText(int64_t secs);

/// Days and hours from one day up.
std::string SecondsToTimeTextAuto(int64_t seconds);
std::string GetTimeSpanFormatString(int64_t secs);

/// "Today", or so many days before.
std::string GetTimeBeforString(int64_t before, int64_t now);

/// Where the last two get their words: the text of an id, with "{0}" for its argument. Start-up points
/// it at the text manager; until then a text is its id.
void SetDateWords(Callback<std::string(std::string_view id)> lookUp);

}  // namespace Utility
}  // namespace pw
