/*
 * Puts questions about the app, the device and the player to a Java class, while a desktop build
 * gets fixed answers to most of them. `Ask` makes that choice and converts the result, and
 * `AskText` does the same for text. `Gaid`, `GetOffset` and `GetMobileJson` have no desktop answer
 * and call Java in either build.
 */
#include "state/sdk/base_sdk.h"

#include "assets/texts/res_manager.h"
#include "engine/bridge/java.h"
#include "engine/text/locale/language.h"
#include "state/device/language_match.h"
#include "state/rewards/player_data_manager.h"

namespace pw::RizadUdevEza {
namespace {

bool OnDesktop() { return *PlayerDataManger::PortalBuild; }

// The type of the desktop value also decides how Java's answer is read: the 1 given for
// "appVersion" makes it an int.
template <class T>
T Ask(std::string_view method, T onDesktop) {
    return OnDesktop() ? onDesktop : Java::Call(mAndroid, method).As<T>();
}

std::string AskText(std::string_view method, std::string onDesktop = "") {
    return Ask(method, std::move(onDesktop));
}

}  // namespace

void DataAPI(std::string_view statEvent, const std::optional<std::string>& remark1,
             const std::optional<std::string>& remark2, const std::optional<std::string>& location) {
    // The location goes ahead of the remarks here, unlike in the parameters.
    if (!OnDesktop()) Java::Call(mAndroid, "statEvent", {statEvent, location, remark1, remark2});
}

int AppVersion() { return Ask("appVersion", 1); }
std::string AppVersionName() { return AskText("appVersionName"); }
std::string MobileId() { return AskText("mobileId", "564620493718"); }
std::string Gaid() { return Java::Call(mAndroid, "gaid").As<std::string>(); }
int InstallDays() { return Ask("installDays", 0); }

std::string MediaSource() { return AskText("mediaSource"); }
std::string AdCampaign() { return AskText("adCampaign"); }
std::string AdGroup() { return AskText("adGroup"); }
std::string AdSet() { return AskText("adSet"); }
std::string AdCreativeId() { return AskText("adCreativeId"); }

std::string Lang() {
    const std::string locale = AskText("lang", "zh");
    Log::Info("安卓返回的语言是：" + locale);
    const GameLanguage language = MatchLanguage(locale);
    // The tag goes to `TextLanguage`, while the name picks the font and is returned. Calling this
    // therefore changes the language of labels as well as reporting it.
    TextLanguage::SetTag(std::string(language.tag));
    TextLanguage::SetUsesBuiltInFont(ResManager::UsesBuiltInFont(language.name));
    return std::string(language.name);
}

std::string Country() { return AskText("country", "cn"); }
std::string GetTimeZone() { return AskText("getTimeZone", "Asia/Shanghai"); }

void SetTimeZone(std::string_view timeZone) {
    if (!OnDesktop()) Java::Call(mAndroid, "setTimeZone", {timeZone});
}

int64_t GetOffset(int64_t timeStamp) {
    // Java answers in milliseconds: 8 hours are 28,800,000 of them, or 288,000,000,000 ticks. The
    // 64-bit constant widens the product, which would overflow an int.
    return Java::Call(mAndroid, "getOffset", {timeStamp}).As<int>() * kTicksPerMillisecond;
}

bool IsBonusShow() { return Ask("isBonusShow", true); }
std::string GetMobileJson() { return Java::Call(mAndroid, "getMobileJson").As<std::string>(); }

}  // namespace pw::RizadUdevEza
