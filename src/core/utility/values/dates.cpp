/*
 * Converts between UTC seconds, calendar dates and packed decimal numbers, and words dates and
 * spans for display. A `DateTime` made for local use holds the local clock's reading:
 * `UTC_OFFSET_LOCAL` is added on the way in, and `ToUtcSeconds` takes it off again. Day
 * comparisons go through `LocalDay`, so days change at local midnight. Dates put together from
 * separate parts pass through `Checked`.
 */
#include "core/utility/values/dates.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

#include "core/utility/values/text_helpers.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/strings.h"

namespace pw {

enKarstDayOfWeek DateTimeExtension::GetDayOfWeek(const DateTime& date) {
    const int sinceSunday = date.DayOfWeek();
    return sinceSunday == 0 ? enKarstDayOfWeek::enSunday : static_cast<enKarstDayOfWeek>(sinceSunday);
}

namespace Utility {
namespace {

constexpr int kHour = Hours2Second(1);
constexpr int kMinute = Minutes2Seconds(1);
constexpr size_t kDateDigits = 14;

RunValue<Callback<std::string(std::string_view)>> dateWords;

// Until a lookup is set, or after an empty one is set, the id itself serves as the word.
std::string Word(std::string_view id) { return *dateWords ? (*dateWords)(id) : std::string(id); }

int64_t LocalDay(int64_t secs) {
    // Flooring, unlike integer division, puts moments before 1970 in the right day: local second
    // -1 belongs to day -1, not to day 0.
    return std::chrono::floor<std::chrono::days>(std::chrono::seconds(secs + UTC_OFFSET_LOCAL)).count();
}

DateTime Checked(const DateTime& date) {
    // A date that does not survive the trip through milliseconds is not on the calendar, such as
    // 30 February. The year is tested first, before any conversion.
    if (date.year < 1 || date.year > 9999 || DateTime::Utc(date.ToUnixMillis()) != date)
        throw std::invalid_argument("there is no such date");
    return date;
}

}  // namespace

DateTime ToUtcTime(int64_t secs) { return DateTime::Utc(secs * 1000); }

DateTime ToUtcTime2Local(int64_t secs, int ms) {
    return DateTime::Utc((secs + UTC_OFFSET_LOCAL) * 1000 + ms);
}

uint32_t ToUtcSeconds(const DateTime& dateTime) {
    const int64_t secs = dateTime.ToUnixMillis() / 1000 - UTC_OFFSET_LOCAL;
    // The result is unsigned, so moments before 1970 become 0 instead of wrapping round.
    return secs > 0 ? static_cast<uint32_t>(secs) : 0;
}

std::string GetUtcToLocalTimeStringFormat(int64_t secs, std::string_view format) {
    return ToUtcTime2Local(secs).Format(format);
}

uint32_t GetLocalTimeFormattedStrToUtc(std::string_view text) {
    const auto digits = ParseNumber<uint64_t>(text.substr(0, kDateDigits));
    // `substr` accepts a shorter text, so the length needs its own test. Anything after the
    // fourteenth character is ignored.
    if (!digits || text.size() < kDateDigits) throw std::invalid_argument("a date takes fourteen digits");
    return ToUtcSeconds(ULongToDateTime(*digits));
}

DateTime ULongToDateTime(uint64_t value) {
    // Each divisor moves one pair of digits to the end: 20240315123045 gives the year 2024, then
    // 3, 15, 12, 30 and 45.
    const auto pair = [value](uint64_t divisor) { return static_cast<int>(value / divisor % 100); };
    const auto year = static_cast<int>(value / 10'000'000'000);
    return Checked({year, pair(100'000'000), pair(1'000'000), pair(10'000), pair(100), pair(1)});
}

DateTime StringToDateTime(std::string_view text, const DateTime& defaultIfNone) {
    const auto value = ParseNumber<uint64_t>(Trimmed(text));
    // The default stands in for text that is not a number; a number that spells no real date still
    // throws.
    return value ? ULongToDateTime(*value) : defaultIfNone;
}

int GetSecondsFromHourMinuteSecond(int value) {
    // The value reads as HHMMSS: 123045 gives 12 hours, 30 minutes and 45 seconds, which is 45045.
    return value / 10'000 * kHour + value % 10'000 / 100 * kMinute + value % 100;
}

// The seconds must stay within one day: 86400 would make hour 24, which `Checked` refuses.
DateTime SecondsToDateTime(int year, int month, int day, int secondsInDay) {
    return Checked(
        {year, month, day, secondsInDay / kHour, secondsInDay % kHour / kMinute, secondsInDay % kMinute});
}

int GetNewDayDeltaSec(int64_t nowSec) {
    // At local midnight itself this is a whole day, never 0.
    return static_cast<int>(GetZeroBaseSecond(nowSec) + s_daySecond - nowSec);
}

// The result is the UTC second of local midnight. With an offset of eight hours, second 0 is 08:00
// local time, and its day began at -28800.
int64_t GetZeroBaseSecond(int64_t utcSec) { return LocalDay(utcSec) * s_daySecond - UTC_OFFSET_LOCAL; }

bool IsSameDay(int64_t secs1, int64_t secs2) { return LocalDay(secs1) == LocalDay(secs2); }

bool IsSameWeek(const DateTime& dtmS, const DateTime& dtmE) {
    const int dayOfWeek = static_cast<int>(DateTimeExtension::GetDayOfWeek(dtmE));
    return dtmE.ToUnixMillis() - dtmS.ToUnixMillis() < dayOfWeek * kMillisPerDay;
}

bool IsSameWeek(int64_t startSecs, int64_t endSecs) {
    return IsSameWeek(ToUtcTime2Local(startSecs), ToUtcTime2Local(endSecs));
}

std::string DateTimeFormatString(const DateTime& dt, enDTFormate fm) {
    if (fm == enDTFormate::FULL) return dt.Format();
    return dt.Format(fm == enDTFormate::DATE ? "yyyy-MM-dd" : "HH:mm:ss");
}

std::string SecondsToTimeText(int64_t secs) {
    // Hours are not wrapped into days: 3725 gives "01:02:05" and 90000 gives "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", secs / kHour, secs % kHour / kMinute, secs % kMinute);
}

std::string SecondsToTimeTextAuto(int64_t seconds) {
    if (!IsOverOneDay(seconds)) return SecondsToTimeText(seconds);
    // Minutes and seconds are left out: 90000 gives one day and one hour.
    return fmt::format("{}天{}小时", seconds / s_daySecond, seconds % s_daySecond / kHour);
}

std::string GetTimeSpanFormatString(int64_t secs) {
    if (!IsOverOneDay(secs)) return SecondsToTimeText(secs);
    return fmt::format("{}{}{}{}", secs / s_daySecond, Word("Common_Day"), secs % s_daySecond / kHour,
                       Word("Common_Hour"));
}

std::string GetTimeBeforString(int64_t before, int64_t now) {
    // This counts midnights, not spans of 24 hours: from 23:59 to 00:01 is already one day. A
    // `before` that lies later than `now` reads as today.
    const int64_t days = LocalDay(now) - LocalDay(before);
    return days <= 0 ? Word("Time_Today") : ReplaceAll(Word("Time_DayBefore"), "{0}", std::to_string(days));
}

void SetDateWords(Callback<std::string(std::string_view)> lookUp) { *dateWords = std::move(lookUp); }

}  // namespace Utility
}  // namespace pw
