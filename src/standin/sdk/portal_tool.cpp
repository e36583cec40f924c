/*
 * Answers the game's calls for advertisements, surveys, time, sharing and remote settings. The
 * mode and the availability of surveys are read at each call, so a change takes effect from the
 * next one. Offer turns the mode into an outcome, and the lambda given to it passes that outcome
 * on to the Java listener.
 */
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/date_time.h"
#include "engine/platform/input.h"
#include "standin/sdk/foreground.h"
#include "standin/sdk/java_class.h"
#include "standin/sdk/sdk_state.h"

namespace pw::standin {
namespace {

/// Shows the page, or only passes through the foreground, as the mode says.
void Offer(AdMode mode, std::string_view page, const Foreground::Outcome& outcome) {
    // A shown page decides the outcome itself; otherwise it is true for Reward and false for Skip.
    // The lambda holds a copy of outcome, as it may run after this function has returned.
    if (mode == AdMode::Show)
        Foreground::Get().Show(page, outcome);
    else
        Foreground::Get().PassThrough([=] { outcome(mode == AdMode::Reward); });
}

void DefineAdvertisements(const JavaClass& define, StandinSdk::State& sdk) {
    define("showRewardAD", [&](bool /*isFromPortal*/, Text /*entrance*/, Listener listener) {
        Offer(sdk.adMode, "Standin/RewardedAd", [listener](bool watched) {
            Java::CallBack(listener, "adClose", {true, watched ? 1 : 0});
        });
    });
    // The outcome is ignored here: the listener gets the same answer whether or not the countdown
    // was finished.
    define("showFullVideoAD", [&](bool /*isFromPortal*/, Text /*entrance*/, Listener listener) {
        Offer(sdk.adMode, "Standin/Ad", [listener](bool) { Java::CallBack(listener, "adClose", {true}); });
    });
    define("showBannerAds", [](Text /*entrance*/) {});
    define("hideBannerAds", [] {});
    define("showAdDebugger",
           [&] { EngineLog::Warning("advertisements are stand-ins in mode " + EnumName(sdk.adMode)); });
}

void DefineSurveys(const JavaClass& define, StandinSdk::State& sdk) {
    define("isPollfishReady", [&] { return sdk.surveysAvailable; });
    define("showPollfish", [&](bool /*isFromPortal*/, Text /*entrance*/, Listener listener) {
        // Without surveys the listener is answered before this call returns, and Offer is not
        // reached.
        if (!sdk.surveysAvailable) return Java::CallBack(listener, "pollfishNoLoaded");
        Offer(sdk.adMode, "Standin/Survey", [&sdk, listener](bool completed) {
            // An id is made only for a completed survey; one that was left early reports false and
            // an empty id.
            Java::CallBack(listener, "pollfishClose", {completed, completed ? sdk.device.NewSurveyId() : ""});
        });
    });
    define("pollfishRewardConfirm", [](bool /*isFromPortal*/, Listener listener) {
        Java::CallBack(listener, "pollfishConfirm", {true});
    });
}

}  // namespace

void DefinePortalTool(StandinSdk::State& sdk) {
    const JavaClass define("com.qv.baselib.base.portal.PortalTool");
    DefineAdvertisements(define, sdk);
    DefineSurveys(define, sdk);

    define("getNetTimeStamp", WallClock::UnixMillis);
    // Adds the zone's offset at that very instant, so daylight saving is respected: two hours
    // ahead of UTC, 0 becomes 7200000.
    define("getLocalTimeStamp",
           [&](int64_t instant) { return instant + TimeZone::OffsetMillis(sdk.device.ZoneId(), instant); });

    define("shareApp", [](Text content) {
        Input::SetClipboard(content);
        Foreground::Get().Announce("Standin/Copied");
    });

    // There is nobody to send it to, and the listener is told so.
    define("feedback",
           [](Text /*content*/, Listener listener) { Java::CallBack(listener, "onResult", {false}); });

    // Any value but exactly "ON" counts as off.
    define("cashoutTipsSwitch", [&] { return sdk.remoteValues["cashout_tips_switch"] == "ON"; });
    define("getKeyConfiguredValue", [&](Text key) {
        // A key that was set to an empty text gives that text, not "NOT_CONFIGURED".
        return sdk.remoteValues.contains(key) ? sdk.remoteValues.at(key) : "NOT_CONFIGURED";
    });
}

}  // namespace pw::standin
