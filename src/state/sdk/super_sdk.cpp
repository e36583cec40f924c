/*
 * Passes advertisements, time, feedback and sharing to a Java class, and decides here whether an
 * interstitial or a banner is requested at all. Interstitials are spaced by a stored time for each
 * entrance, which `ShowFullVedioAD` reads but does not write. Banners follow a flag that lasts for
 * the run.
 */
#include "state/sdk/super_sdk.h"

#include "engine/base/time.h"
#include "engine/bridge/java.h"
#include "state/calendar/day_change.h"
#include "state/player/stored.h"
#include "state/rewards/player_data_manager.h"

namespace pw {
namespace {

constexpr int64_t kInterstitialGapMillis = 120'000;
// Eight hours, in line with "Asia/Shanghai", the desktop answer of `GetTimeZone`.
constexpr int64_t kDesktopZoneMillis = 8 * 3'600'000;

RunValue<bool> isShowingBannerAds;

bool OnDesktop() { return *PlayerDataManger::PortalBuild; }

JavaValue Call(std::string_view method, const JavaArgs& args = {}) {
    return Java::Call(SuperSdk::mAndroid, method, args);
}

// The entrance is part of the key, so an advertisement at one entrance does not hold back those at
// another.
Stored<int64_t> LastInterstitial(std::string_view entrance) {
    return Stored<int64_t>("LastShowFullscreenAdTime" + std::string(entrance));
}

}  // namespace

namespace SuperSdk {

void ShowRewardAD(std::string_view entrance, std::shared_ptr<RewardAdCloseListener> listener,
                  bool isFromPortal) {
    Call("showRewardAD", {isFromPortal, entrance, std::move(listener)});
}

void ShowFullVedioAD(std::string_view entrance, std::shared_ptr<AdCloseListener> listener,
                     bool isFromPortal) {
    // A request that is held back still gets an answer: false reaches the listener through the
    // main thread's queue, as a real close would, and uses the listener up.
    if (AdTimeUtils::ShouldShowFullVideoAd(entrance))
        Call("showFullVideoAD", {isFromPortal, entrance, std::move(listener)});
    else if (listener)
        listener->adClose(false);
}

void ShowBannerAds(std::string_view entrance) {
    // A second call before `HideBannerAds` does nothing, even with another entrance.
    if (OnDesktop() || *isShowingBannerAds) return;
    Call("showBannerAds", {entrance});
    *isShowingBannerAds = true;
}

void HideBannerAds() {
    if (OnDesktop() || !*isShowingBannerAds) return;
    Call("hideBannerAds");
    *isShowingBannerAds = false;
}

void ShowAdDebugger() {
    if (!OnDesktop()) Call("showAdDebugger");
}

int64_t GetNetTimeStamp() {
    return OnDesktop() ? WallClock::UnixMillis() : Call("getNetTimeStamp").As<int64_t>();
}

int64_t LocalTimeStamp(int64_t timeStamp) {
    // The result is a shifted reading, not an instant: on the desktop 0 becomes 28,800,000.
    return OnDesktop() ? timeStamp + kDesktopZoneMillis
                       : Call("getLocalTimeStamp", {timeStamp}).As<int64_t>();
}

void Email(std::string_view content, std::shared_ptr<FeedbackListener> listener) {
    Call("feedback", {content, std::move(listener)});
}

void ShareApp(std::string_view content) { Call("shareApp", {content}); }

bool GetCashoutTipsSwitch() { return Call("cashoutTipsSwitch").As<bool>(); }

std::string GetKeyConfiguredValue(std::string_view key) {
    return Call("getKeyConfiguredValue", {key}).As<std::string>();
}

}  // namespace SuperSdk

namespace AdTimeUtils {

bool ShouldShowFullVideoAd(std::string_view entrance) {
    const int64_t now = WallClock::UnixMillis();
    const int64_t last = GetLastShowFullVideoADTime(entrance);
    // The second test frees an entrance whose stored time lies well ahead, as after the clock was
    // set back. With `now` at 1,000,000, a last time from 880,000 to 1,120,000 holds the
    // advertisement back.
    return last < now - kInterstitialGapMillis || last > now + kInterstitialGapMillis;
}

void SetLastShowFullVideoADTime(std::string_view entrance) {
    LastInterstitial(entrance).Set(WallClock::UnixMillis());
}

int64_t GetLastShowFullVideoADTime(std::string_view entrance) { return LastInterstitial(entrance).Get(); }

// This key differs from the reward loader's, so asking here does not use up the new day that the
// loader waits for.
bool IsNewDay() { return DayChanged("LastDayOfYear"); }

}  // namespace AdTimeUtils
}  // namespace pw
