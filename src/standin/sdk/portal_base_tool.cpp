/*
 * Answers the calls about the app, the device and its time zone, and drops analytics events.
 * Constants are taken once, at definition, while language, country, install days and zone are
 * asked for anew at each call. A zone set through setTimeZone therefore shows in the next
 * getTimeZone and getOffset.
 */
#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/platform/version.h"
#include "standin/sdk/java_class.h"
#include "standin/sdk/sdk_state.h"

namespace pw::standin {
namespace {

// The server's ReadCaller takes mobileId and userLevel from this record, so those two names must
// stay the same on both sides.
std::string DeviceRecord(const StandinSdk::State& sdk) {
    return Json::Object({{"mobileId", sdk.device.Id()},
                         {"appVersion", Application::kVersion},
                         {"appVersionName", Application::kVersionName},
                         {"country", sdk.device.Country()},
                         {"lang", Settings::LanguageTag()},
                         {"installDays", sdk.device.DaysSinceInstall()},
                         {"userLevel", sdk.options.passedLevel()}})
        .Dump();
}

}  // namespace

void DefinePortalBaseTool(StandinSdk::State& sdk) {
    const JavaClass define("com.qv.baselib.base.portal.PortalBaseTool");
    // The lambdas below outlive this function. Capturing this reference binds them to the device
    // inside the shared state, which must exist for as long as they can be called.
    Device& device = sdk.device;

    define("statEvent", [](Text /*event*/, Text /*location*/, Text /*remark1*/, Text /*remark2*/) {});

    define.Constant("appVersion", Application::kVersion);
    define.Constant("appVersionName", Application::kVersionName);
    define.Constant("mobileId", device.Id());
    define.Constant("gaid", device.AdvertisingId());
    define.Constant("mediaSource", "organic");
    for (const char* attribution : {"adCampaign", "adGroup", "adSet", "adCreativeId"})
        define.Constant(attribution, "");
    define.Constant("isBonusShow", sdk.options.cashMode);

    define("lang", Settings::LanguageTag);
    define("country", [&] { return device.Country(); });
    define("installDays", [&] { return device.DaysSinceInstall(); });
    define("getTimeZone", [&] { return device.ZoneId(); });
    define("setTimeZone", [&](Text zoneId) { device.SetZoneId(zoneId); });
    define("getOffset", [&](int64_t instant) { return TimeZone::OffsetMillis(device.ZoneId(), instant); });
    define("getMobileJson", [&] { return DeviceRecord(sdk); });
}

}  // namespace pw::standin
