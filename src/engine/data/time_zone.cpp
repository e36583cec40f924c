/*
 * Answers time zone questions through ICU. A process-wide id, guarded by a mutex, says which zone
 * is local; while it is empty, LocalId works the zone out from ICU's default. The other queries
 * build a fresh ICU zone from the id they are given.
 */
#include <fmt/format.h>
#include <unicode/timezone.h>

#include <memory>
#include <mutex>

#include "engine/data/date_time.h"

namespace pw {
namespace {

using Zone = std::unique_ptr<icu::TimeZone>;

Zone Find(std::string_view zoneId) {
    // For an id it cannot resolve, ICU gives its unknown zone, not null; IsKnown relies on that.
    return Zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId)));
}

struct ChosenZone {
    std::mutex lock;
    std::string id;  // empty: the TZ variable's
};

ChosenZone& Chosen() {
    static ChosenZone chosen;
    return chosen;
}

std::string IdOf(const icu::TimeZone& zone) {
    icu::UnicodeString id;
    std::string text;
    return zone.getID(id).toUTF8String(text);
}

}  // namespace

std::string TimeZone::LocalId() {
    {
        ChosenZone& chosen = Chosen();
        const std::scoped_lock hold(chosen.lock);
        if (!chosen.id.empty()) return chosen.id;
    }
    const Zone zone(icu::TimeZone::createDefault());
    const std::string id = IdOf(*zone);
    if (IsKnown(id)) return id;

    // A rule such as TZ=XYZ-3 has no name, only its offset.
    const int minutes = zone->getRawOffset() / 60'000;
    if (minutes == 0) return "UTC";
    // XYZ-3 lies three hours east of UTC, so 180 minutes give GMT+03:00. The sign is written apart
    // from the digits, so -210 gives GMT-03:30.
    return fmt::format("GMT{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                       std::abs(minutes) % 60);
}

void TimeZone::SetLocal(std::string_view zoneId) {
    ChosenZone& chosen = Chosen();
    const std::scoped_lock hold(chosen.lock);
    chosen.id = zoneId;
}

bool TimeZone::IsKnown(std::string_view zoneId) {
    return IdOf(*Find(zoneId)) != IdOf(icu::TimeZone::getUnknown());
}

int TimeZone::OffsetMillis(std::string_view zoneId, int64_t unixMillis) {
    int32_t standard = 0, summer = 0;
    UErrorCode status = U_ZERO_ERROR;
    // False means that the time is UTC, not local. Berlin in July has 3,600,000 ms of each part,
    // 7,200,000 in all.
    Find(zoneId)->getOffset(static_cast<UDate>(unixMillis), false, standard, summer, status);
    return U_SUCCESS(status) ? standard + summer : 0;
}

}  // namespace pw
