/*
 * Checks the conversions between text, calendar fields and milliseconds since 1970 in UTC, the
 * form in which the tests state an instant. Text that is malformed or names a day that does not
 * exist is refused, not moved to a nearby date.
 */
#include "engine/data/date_time.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

constexpr int64_t kMorning = 1772355600000;  // date -u -d 2026-03-01T09:00:00 +%s
constexpr int kHour = 3'600'000;

TEST(Dates, AreReadInIsoAndHttpForms) {
    EXPECT_EQ(ParseIsoDate("2026-03-01T09:00:00Z"), kMorning);
    // 14:30 at an offset of +05:30 is 09:00 in UTC, and the fraction .25 is 250 ms.
    EXPECT_EQ(ParseIsoDate("2026-03-01 14:30:00.25+05:30"), kMorning + 250);
    EXPECT_EQ(ParseIsoDate("2026-03-01"), kMorning - 9 * kHour);
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777000);
    EXPECT_EQ(FormatHttpDate(kMorning), "Sun, 01 Mar 2026 09:00:00 GMT");

    for (const char* text : {"", "2026-02-29", "2026-3-1", "2026-03-01T24:00:00Z", "2026-03-01T09:00:00.",
                             "2026-03-01x", "2026-03-01T09:00:00+05:60", "2026-03-01T09:00:00-24:00"})
        EXPECT_FALSE(ParseIsoDate(text)) << text;
    for (const char* text :
         {"", "Sun, 06 Nov", "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nop 1994 08:49:37 GMT"})
        EXPECT_FALSE(ParseHttpDate(text)) << text;
}

TEST(Dates, FollowTheCalendarAndTheZone) {
    EXPECT_EQ((DateTime{2024, 12, 31}).DayOfYear(), 366);
    // An instant before 1970 must round down to the day before; rounding toward zero would give 1
    // January.
    EXPECT_EQ(DateTime::Utc(-1).Format("dd.MM.yyyy HH:mm:ss.fff"), "31.12.1969 23:59:59.999");
    EXPECT_EQ(DateTime::InZone(kMorning, "Pacific/Honolulu").Format(), "2026-02-28 23:00:00");
    // The year stops at 9999, however large the instant.
    EXPECT_EQ(DateTime::InZone(INT64_MAX, "Asia/Tokyo").year, 9999);

    EXPECT_EQ(TimeZone::OffsetMillis("Europe/Berlin", kMorning), kHour);
    // Sixty days on it is 30 April, and Berlin keeps summer time.
    EXPECT_EQ(TimeZone::OffsetMillis("Europe/Berlin", kMorning + 60 * kMillisPerDay), 2 * kHour);
    EXPECT_FALSE(TimeZone::IsKnown("Mars/Olympus"));
    EXPECT_TRUE(TimeZone::IsKnown(TimeZone::LocalId()));
}

}  // namespace
}  // namespace pw
