#include <fmt/format.h>
#include <unicode/timezone.h>

#include <memory>

#include "engine/data/date_time.h"

namespace pw {
namespace {

using Zone = std::unique_ptr<icu::TimeZone>;

Zone Find(std::string_view zoneId) {
    return Zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId)));
}

std::string IdOf(const icu::TimeZone& zone) {
    icu::UnicodeString id;
    std::string text;
    return zone.getID(id).toUTF8String(text);
}

}  // namespace

std::string TimeZone::LocalId() {
    const Zone zone(icu::TimeZone::createDefault());
    const std::string id = IdOf(*zone);
    if (IsKnown(id)) return id;

    // A rule such as TZ=XYZ-3 has no name, only its offset.
    const int minutes = zone->getRawOffset() / 60'000;
    if (minutes == 0) return "UTC";
    return fmt::format("GMT{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                       std::abs(minutes) % 60);
}

bool TimeZone::IsKnown(std::string_view zoneId) {
    return IdOf(*Find(zoneId)) != IdOf(icu::TimeZone::getUnknown());
}

int TimeZone::OffsetMillis(std::string_view zoneId, int64_t unixMillis) {
    int32_t standard = 0, summer = 0;
    UErrorCode status = U_ZERO_ERROR;
    Find(zoneId)->getOffset(static_cast<UDate>(unixMillis), false, standard, summer, status);
    return U_SUCCESS(status) ? standard + summer : 0;
}

}  // namespace pw
