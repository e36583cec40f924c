#include "state/device/device_record.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "state/net/masking.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/base_sdk.h"

namespace pw {
namespace {

template <class T>
T Logged(std::string_view label, T value) {
    Log::Info(fmt::format("{}: {}", label, value));
    return value;
}

template <class T>
T LoggedMasked(std::string_view label, T value) {
    Logged(label, Masked(fmt::to_string(value)));
    return value;
}

std::string NetworkType(std::vector<Machine::NetworkInterface> interfaces) {
    std::erase_if(interfaces, [](const auto& each) { return !each.connected; });
    if (interfaces.empty()) return "没网络";
    return std::ranges::all_of(interfaces, &Machine::NetworkInterface::cellular) ? "运行商网络" : "wifi";
}

}  // namespace

void Utile::Init() {
    ReadIdentity();
    ReadInstallation();
    ReadSurroundings();

    PlayerData::Intance().appVersionName = appVersionName;
    PhoneModuieData::CountryStr() = country;
    PhoneModuieData::language() = lang;
    PlayerDataManger::Instance().language = lang;
    PlayerDataManger::Instance().IsBuyUser = Logged("isBonusShow", RizadUdevEza::IsBonusShow());
}

void Utile::ReadIdentity() {
    const std::string storedId = Stored<std::string>("mobileId").Get();
    userId = LoggedMasked("userId", Preferences::GetInt("userId"));
    userToken = LoggedMasked("userToken", Stored<std::string>("userToken").Get());
    mobileId = LoggedMasked("mobileId", storedId.empty() ? RizadUdevEza::MobileId() : storedId);
    gaid = LoggedMasked("gaid", RizadUdevEza::Gaid());
    macMd5 = LoggedMasked("macMd5", NetworkAddress(Machine::NetworkInterfaces()));
}

void Utile::ReadInstallation() {
    packageName = Logged("packageName", kApplicationId);
    appVersion = Logged("appVersion", RizadUdevEza::AppVersion());
    const Stored<int> firstVersion{"FistGetAppVersion"};
    if (firstVersion.Get() == 0) firstVersion.Set(appVersion);
    appRawVersion = firstVersion.Get();
    appVersionName = Logged("appVersionName", RizadUdevEza::AppVersionName());

    mediaSource = Logged("mediaSource", RizadUdevEza::MediaSource());
    adCampaign = Logged("adCampaign", RizadUdevEza::AdCampaign());
    adGroup = Logged("adGroup", RizadUdevEza::AdGroup());
    adSet = Logged("adSet", RizadUdevEza::AdSet());
    adCreativeId = Logged("adCreativeId", RizadUdevEza::AdCreativeId());
}

void Utile::ReadSurroundings() {
    os = Logged("os", 0);
    osVersion = Logged("osVersion", Machine::OperatingSystem());
    phoneModel = Logged("phoneModel", Application::DeviceModel());
    isUpgradeUser = Logged("isUpgradeUser", false);
    country = Logged("country", LowerCased(RizadUdevEza::Country()));
    lang = Logged("lang", RizadUdevEza::Lang());
    installDays = Logged("installDays", RizadUdevEza::InstallDays());
    netType = Logged("netType", NetworkType(Machine::NetworkInterfaces()));
}

std::string Utile::NetworkAddress(const std::vector<Machine::NetworkInterface>& interfaces) {
    const auto chosen = std::ranges::find_if(
        interfaces, [](const auto& each) { return each.name == "en0" || !each.hardwareAddress.empty(); });
    if (chosen == interfaces.end()) return "";

    const std::string& digits = chosen->hardwareAddress;
    std::string address;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) address += (i > 0 ? ":" : "") + digits.substr(i, 2);
    return address;
}

Mobile::Mobile() {
    for (std::string* text :
         {&userToken, &macMd5, &packageName, &appVersionName, &mobileId, &mediaSource, &adCampaign, &adGroup,
          &adSet, &adCreativeId, &osVersion, &phoneModel, &screenWH, &country, &lang, &netType})
        *text = "gg";
}

}  // namespace pw
