/*
 * Makes up a phone's identity and keeps it in device.db. The constructor loads the stored values
 * and has Kept fill in those that are missing; Kept changes only the map in memory, so StoreAll
 * must follow for a new value to last.
 */
#include "standin/sdk/device.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/base/maths/random.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/data/date_time.h"

namespace pw::standin {
namespace {

std::string NewDeviceId() {
    if (!WallClock::IsSimulated()) return ToHex(SecureRandomBytes(8));
    // Drawn in a statement of its own, because two draws among one call's arguments could run in
    // either order and swap the halves.
    const uint32_t high = Random::Bits();
    return fmt::format("{:08x}{:08x}", high, Random::Bits());
}

}  // namespace

Device::Device(const std::filesystem::path& folder)
    : file_(folder / "device.db"), values_(file_.Load()), zoneId_(TimeZone::LocalId()) {
    // A new install's id and install time are stored by one commit, so that its copy holds both.
    bool made = false;
    id_ = Kept("id", NewDeviceId(), made);
    installTime_ =
        ParseNumber<int64_t>(Kept("installed", std::to_string(WallClock::UnixMillis()), made)).value_or(0);
    if (made) StoreAll();
    SetZoneId(kTimeZone.Get());
}

std::string Device::AdvertisingId() const {
    std::string id = ToHex(Md5(id_));
    // Turns 32 hex digits into groups of 8-4-4-4-12. The positions count the dashes already
    // inserted, so they must go in from left to right.
    for (const size_t dash : {8, 13, 18, 23}) id.insert(dash, "-");
    return id;
}

int Device::DaysSinceInstall() const {
    // A clock set back before the install gives 0, not a negative count; 36 hours give 1.
    return static_cast<int>(std::max<int64_t>(0, (WallClock::UnixMillis() - installTime_) / kMillisPerDay));
}

std::string Device::NewSurveyId() {
    bool made = false;
    const int number = ParseNumber<int>(Kept("surveys", "0", made)).value_or(0) + 1;
    values_["surveys"] = std::to_string(number);
    StoreAll();
    return fmt::format("sample-{}", number);
}

std::string Device::Country() const {
    if (const std::string country = kCountry.Get(); !country.empty()) return country;

    std::string tag = Settings::LanguageTag();
    std::replace(tag.begin(), tag.end(), '_', '-');
    const auto subtags = Split(tag, '-');
    // Skips the language and takes the first two-letter part: zh-Hant-TW passes over Hant and
    // gives TW.
    for (size_t i = 1; i < subtags.size(); ++i)
        if (subtags[i].size() == 2) return std::string(subtags[i]);
    return "US";
}

void Device::SetZoneId(const std::string& zoneId) {
    if (TimeZone::IsKnown(zoneId)) zoneId_ = zoneId;
}

std::string Device::Kept(const std::string& key, const std::string& initial, bool& made) {
    if (const auto* text = std::get_if<std::string>(&values_[key])) return *text;
    values_[key] = initial;
    made = true;
    return initial;
}

void Device::StoreAll() {
    // All keys, so that one that a full disk refused is made up for.
    SaveFile::Keys keys;
    for (const auto& [name, value] : values_) keys.insert(name);
    Guarded("keeping the device's identity", [&] { file_.Store(values_, keys); });
}

}  // namespace pw::standin
