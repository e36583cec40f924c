/*
 * Converts between Unix milliseconds and calendar fields, and reads and writes ISO and HTTP dates.
 * Both parsers send a trimmed text through a Scanner into a DateTime without stopping at a
 * mismatch; Finish then reads the zone and decides whether the whole text was valid. Zones enter
 * as an offset added to or taken from the instant, with the calendar arithmetic itself done in
 * UTC.
 */
#include "engine/data/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/base/strings.h"
#include "engine/base/time.h"

namespace pw {
namespace {

namespace chrono = std::chrono;

// Starts with Sunday because DayOfWeek, where 0 is Sunday, indexes it.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kMillisPerMinute = 60'000;

// Does not check the date: 29 February 2026 can be built, and ok() then tells that it does not
// exist.
chrono::year_month_day DateOf(const DateTime& time) {
    return chrono::year(time.year) / time.month / time.day;
}

/// Reads a text from its front. After the first mismatch nothing more is read.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    bool Matched() const { return !failed_ && AtEnd(); }

    bool Skip(std::string_view expected) {
        if (failed_ || !rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    // A failure is never cleared here, since Skip returns false once the flag is up.
    void Expect(std::string_view expected) { failed_ = !Skip(expected); }

    std::string_view Digits(size_t most = std::string_view::npos) {
        // Where all the rest is digits the search gives npos, and substr then stops at the end of
        // the text.
        const std::string_view digits =
            rest_.substr(0, std::min(most, rest_.find_first_not_of("0123456789")));
        failed_ |= digits.empty();
        rest_.remove_prefix(digits.size());
        return digits;
    }

    int Number(size_t length) {
        const std::string_view digits = Digits(length);
        // Fewer digits than asked for are a mismatch: the month in "2026-3-01" fails. Surplus ones
        // are left for the next step to stumble on.
        failed_ |= digits.size() != length;
        return ParseNumber<int>(digits).value_or(0);
    }

    /// The name's place in the list, from 1.
    template <class Names>
    int OneOf(const Names& names) {
        for (size_t i = 0; i < names.size(); ++i)
            if (Skip(names[i])) return static_cast<int>(i) + 1;
        // The 0 returned is no valid place, so callers must not use it as an index before the scan
        // is known to have matched.
        failed_ = true;
        return 0;
    }

private:
    std::string_view rest_;
    bool failed_ = false;
};

void ReadClock(Scanner& scanner, DateTime& time) {
    time.hour = scanner.Number(2);
    scanner.Expect(":");
    time.minute = scanner.Number(2);
    if (scanner.Skip(":")) time.second = scanner.Number(2);
    // The fraction is cut or filled to three digits: ".5" reads as "500" and ".123456" as "123".
    // Even without digits the text is "000", so stoi has a number to read.
    if (scanner.Skip(".")) time.millisecond = std::stoi(fmt::format("{:0<3.3}", scanner.Digits()));
}

/// Nothing for an offset that no clock shows, such as "+05:75".
std::optional<int> ReadOffsetMillis(Scanner& scanner) {
    if (scanner.AtEnd() || scanner.Skip("Z") || scanner.Skip("GMT") || scanner.Skip("UTC")) return 0;
    // "+02:00" gives 7,200,000 and "-0530" gives -19,800,000, as the colon may be left out.
    const int sign = scanner.OneOf(std::array{"+", "-"}) == 1 ? 1 : -1;
    const int hours = scanner.Number(2);
    scanner.Skip(":");
    const int minutes = scanner.Number(2);
    if (hours >= 24 || minutes >= 60) return std::nullopt;
    return sign * (hours * 60 + minutes) * kMillisPerMinute;
}

std::optional<int64_t> Finish(Scanner& scanner, const DateTime& time) {
    // The offset has to be read before Matched is asked, because it is the last part of the text.
    const std::optional<int> offset = ReadOffsetMillis(scanner);
    // A second of 60 is let in for leap seconds; 23:59:60 comes out as midnight of the next day.
    const bool valid = DateOf(time).ok() && time.hour < 24 && time.minute < 60 && time.second <= 60;
    // The fields are first taken as UTC and then moved back by the offset, so 09:00+02:00 is 07:00
    // UTC.
    return scanner.Matched() && valid && offset ? std::optional(time.ToUnixMillis() - *offset) : std::nullopt;
}

/// Instants come from servers too: one beyond the calendar counts as its first or last day.
int64_t WithinCalendar(int64_t unixMillis) {
    constexpr int64_t kYear1 = -62'135'596'800'000, kEndOfYear9999 = 253'402'300'799'999;
    return std::clamp(unixMillis, kYear1, kEndOfYear9999);
}

}  // namespace

DateTime DateTime::Utc(int64_t unixMillis) {
    const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(WithinCalendar(unixMillis))};
    // Rounds down, also before 1970: -1 falls on 31 December 1969 with 86,399,999 ms left, which
    // is 23:59:59.999. Rounding toward zero would leave a negative clock.
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(instant - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

DateTime DateTime::InZone(int64_t unixMillis, std::string_view zoneId) {
    // Clamped before the offset is added, so the sum cannot overflow. Utc clamps again, so at
    // either end of the calendar the offset cannot lead out of it.
    unixMillis = WithinCalendar(unixMillis);
    return Utc(unixMillis + TimeZone::OffsetMillis(zoneId, unixMillis));
}

DateTime DateTime::Local(int64_t unixMillis) { return InZone(unixMillis, TimeZone::LocalId()); }
DateTime DateTime::Now() { return Local(WallClock::UnixMillis()); }

int64_t DateTime::ToUnixMillis() const {
    return chrono::sys_days(DateOf(*this)).time_since_epoch().count() * kMillisPerDay +
           (hour * 60 + minute) * kMillisPerMinute + second * 1000 + millisecond;
}

int DateTime::DayOfYear() const {
    // DateOf({year}) is 1 January, as the other fields keep their defaults. For 1 March 2026 the
    // difference is 59 and the result 60.
    return static_cast<int>((chrono::sys_days(DateOf(*this)) - chrono::sys_days(DateOf({year}))).count()) + 1;
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DateOf(*this)).c_encoding()); }

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", year},      {"MM", month},  {"dd", day},
                                                       {"HH", hour},        {"mm", minute}, {"ss", second},
                                                       {"fff", millisecond}};
    std::string text(pattern);
    // Each search starts over from the front, and it ends because the digits put in never form a
    // mark. Marks are replaced wherever they stand, even inside a word: "comma" would lose its
    // "mm" to the minute.
    for (const auto& [mark, value] : fields)
        for (size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
    return text;
}

std::optional<int64_t> ParseIsoDate(std::string_view text) {
    Scanner scanner(Trimmed(text));
    DateTime time;
    time.year = scanner.Number(4);
    scanner.Expect("-");
    time.month = scanner.Number(2);
    scanner.Expect("-");
    time.day = scanner.Number(2);
    if (scanner.Skip("T") || scanner.Skip(" ")) ReadClock(scanner, time);
    return Finish(scanner, time);
}

std::optional<int64_t> ParseHttpDate(std::string_view text) {
    Scanner scanner(Trimmed(text));
    DateTime time;
    // The weekday has to be a known name but is not compared with the date.
    scanner.OneOf(kWeekdays);
    scanner.Expect(", ");
    time.day = ParseNumber<int>(scanner.Digits(2)).value_or(0);
    scanner.Expect(" ");
    time.month = scanner.OneOf(kMonths);
    scanner.Expect(" ");
    time.year = scanner.Number(4);
    scanner.Expect(" ");
    ReadClock(scanner, time);
    // A zone must follow: the text is trimmed, so one that ends after the clock fails here.
    scanner.Expect(" ");
    return Finish(scanner, time);
}

std::string FormatHttpDate(int64_t unixMillis) {
    const DateTime time = DateTime::Utc(unixMillis);
    // Utc yields a month from 1 to 12, which keeps the index in range. Instant 0 gives "Thu, 01
    // Jan 1970 00:00:00 GMT".
    return fmt::format("{}, {:02} {} {} GMT", kWeekdays[time.DayOfWeek()], time.day, kMonths[time.month - 1],
                       time.Format("yyyy HH:mm:ss"));
}

}  // namespace pw
