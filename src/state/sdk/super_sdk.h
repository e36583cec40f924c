#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "state/sdk/listeners.h"
#include "state/sdk/sdk_names.h"

/// The SDK's advertisements, clock, sharing and remote switches. An entrance is the `EnumName` of an
/// eEntranceType or a CashOutAdsEntrance.
namespace pw::SuperSdk {

/// The Java class behind it.
inline constexpr std::string_view mAndroid = "com.qv.baselib.base.portal.PortalTool";

void ShowRewardAD(std::string_view entrance, std::shared_ptr<RewardAdCloseListener> listener,
                  bool isFromPortal = true);

/// An interstitial. While `AdTimeUtils` holds it back, the listener hears that none was shown.
void ShowFullVedioAD(std::string_view entrance, std::shared_ptr<AdCloseListener> listener,
                     bool isFromPortal = true);

void ShowBannerAds(std::string_view entrance);
void HideBannerAds();
void ShowAdDebugger();

/// The network time in Unix milliseconds: the base of day changes and of the energy clock.
int64_t GetNetTimeStamp();
int64_t LocalTimeStamp(int64_t timeStamp);

/// The place for a store's rating request; it shows nothing.
inline void ShowRateDialog() {}

void Email(std::string_view content, std::shared_ptr<FeedbackListener> listener);
void ShareApp(std::string_view content);

bool GetCashoutTipsSwitch();
std::string GetKeyConfiguredValue(std::string_view key);

}  // namespace pw::SuperSdk

/// Keeps the interstitials of one entrance more than two minutes apart, by the device's clock.
namespace pw::AdTimeUtils {

bool ShouldShowFullVideoAd(std::string_view entrance);

/// For the caller of `ShowFullVedioAD`, once an advertisement really was shown.
void SetLastShowFullVideoADTime(std::string_view entrance);
int64_t GetLastShowFullVideoADTime(std::string_view entrance);

bool IsNewDay();

}  // namespace pw::AdTimeUtils
