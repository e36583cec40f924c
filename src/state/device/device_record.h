#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/machine.h"

namespace pw {

inline constexpr std::string_view kApplicationId = "com.tolvane.real.game";

/// What is known of a device and its user.
struct DeviceRecord {
    int64_t userId = 0;
    std::string userToken, mobileId;
    std::string gaid;    // the advertising id
    std::string macMd5;  // the hardware address as it is, despite the name

    std::string packageName;
    int appVersion = 0;
    int appRawVersion = 0;  // the version of the first launch
    std::string appVersionName;
    bool isUpgradeUser = false;
    int installDays = 0;
    std::string mediaSource, adCampaign, adGroup, adSet, adCreativeId;

    int os = 0;  // 1 is Android, 2 is iOS
    std::string osVersion, phoneModel, country, lang, netType;
    float screenInch = 0;
    std::string screenWH;
    int dpi = 0;
};

/// This device's record. Making one also tells the rest of the player state the language, the country,
/// the version's name and whether cash mode is on.
struct Utile : DeviceRecord {
    Utile() { Init(); }
    void Init();

    /// The address of "en0" or of the first interface that has one, in pairs with colons between.
    static std::string NetworkAddress(const std::vector<Machine::NetworkInterface>& interfaces);

private:
    void ReadIdentity();
    void ReadInstallation();
    void ReadSurroundings();
};

/// A record of placeholders.
struct Mobile : DeviceRecord {
    Mobile();
};

}  // namespace pw
