#include "state/calendar/day_change.h"

#include "engine/data/date_time.h"
#include "state/player/stored.h"
#include "state/sdk/super_sdk.h"

namespace pw {

int NetDayOfYear(DayZone zone) {
    const int64_t now = SuperSdk::GetNetTimeStamp();
    return (zone == DayZone::Local ? DateTime::Local(now) : DateTime::Utc(now)).DayOfYear();
}

bool DayChanged(std::string_view key, DayZone zone) {
    const Stored<int> lastDay{key};
    const int today = NetDayOfYear(zone);
    if (lastDay.Get() == today) return false;
    lastDay.Set(today);
    return true;
}

}  // namespace pw
