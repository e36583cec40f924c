#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/lifetime/per_run.h"

/// The SDK's analytics, device and attribution data, locale, time zone and cash mode.
namespace pw::RizadUdevEza {

/// The Java class behind it.
inline constexpr std::string_view mAndroid = "com.qv.baselib.base.portal.PortalBaseTool";

inline constexpr int64_t kTicksPerMillisecond = 10'000;

inline RunValue<bool> hadWhenShowPageHome;

/// Sends an analytics event. `Report` in statistics.h is the short way.
void DataAPI(std::string_view statEvent, const std::optional<std::string>& remark1 = {},
             const std::optional<std::string>& remark2 = {}, const std::optional<std::string>& location = {});

int AppVersion();
std::string AppVersionName();
std::string MobileId();
std::string Gaid();  // the advertising id
int InstallDays();

// Where the installation came from.
std::string MediaSource();
std::string AdCampaign();
std::string AdGroup();
std::string AdSet();
std::string AdCreativeId();

/// The game's language that is nearest to the device's, such as "English". Labels are set in it from now on.
std::string Lang();
std::string Country();

std::string GetTimeZone();
void SetTimeZone(std::string_view timeZone);

/// How far the player's zone is ahead of UTC at that instant, in ticks of 100 ns.
int64_t GetOffset(int64_t timeStamp);

/// Whether the money features are shown.
bool IsBonusShow();

/// The device record that goes with every server request.
std::string GetMobileJson();

/// The reward configuration and its grants stay on the device.
inline bool UserRewardUseLocal() { return true; }

inline void WhenShowPageLoading() {}
inline void WhenShowPageHome() {}

}  // namespace pw::RizadUdevEza
