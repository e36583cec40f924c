#pragma once

#include <filesystem>
#include <string>

#include "engine/settings.h"
#include "engine/storage/save_file.h"

namespace pw::standin {

inline constexpr Setting kCountry{"country", ""};
inline constexpr Setting kTimeZone{"time-zone", ""};

/// The machine as a phone's SDK would describe it. Its ids are made once, and kept apart from the
/// game's preferences so that they outlast a reset of those.
class Device {
public:
    explicit Device(const std::filesystem::path& folder);

    const std::string& Id() const { return id_; }
    std::string AdvertisingId() const;
    int DaysSinceInstall() const;

    /// Never the same twice, since the server pays an id only once.
    std::string NewSurveyId();

    /// The setting, else the region of the language, else "US".
    std::string Country() const;

    /// The setting, else the machine's zone, until another known one is set.
    const std::string& ZoneId() const { return zoneId_; }
    void SetZoneId(const std::string& zoneId);

private:
    /// The stored text, which becomes `initial`, and `made` true, where there is none; StoreAll stores it.
    std::string Kept(const std::string& key, const std::string& initial, bool& made);
    void StoreAll();

    SaveFile file_;
    SaveFile::Values values_;
    std::string id_;
    int64_t installTime_ = 0;
    std::string zoneId_;
};

}  // namespace pw::standin
