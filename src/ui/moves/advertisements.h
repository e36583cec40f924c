#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/named_enum.h"
#include "engine/scene/components/component.h"

namespace pw {

/// A method of the screen that runs so many seconds after the advertisement closed, or without a delay at
/// once. After an interstitial it is a delayed call, which ends with the screen.
template <class T>
struct AdFollowUp {
    void (T::*method)() = nullptr;
    float delay = 0;
};

template <class T>
struct AdOutcomes {
    AdFollowUp<T> rewarded;
    std::function<void()> watched;   // at the close itself, before the follow-up
    std::function<void()> declined;  // closed without a reward
};

namespace detail {

struct AdSteps {
    Action next;
    float delay;
    std::function<void()> watched, declined;
};

void OfferRewardedAd(Component& owner, const std::string& placement, AdSteps steps);
void OfferInterstitial(Component& owner, const std::string& placement, AdSteps steps);

}  // namespace detail

/// Shows a rewarded advertisement; with advertisements switched off, the reward follows at once.
/// The outcomes may run after the screen has closed: ask `Exists()` before touching a widget. A reward
/// that was earned is paid exactly once: when the screen closes, ends or the game quits during the
/// follow-up's delay, the follow-up runs at once, and must then pay without the screen.
template <class T, NamedEnum Placement>
void OfferRewardedAd(T& owner, Placement placement, std::type_identity_t<AdOutcomes<T>> outcomes) {
    detail::OfferRewardedAd(owner, EnumName(placement),
                            {{&owner, outcomes.rewarded.method},
                             outcomes.rewarded.delay,
                             std::move(outcomes.watched),
                             std::move(outcomes.declined)});
}

/// Shows an interstitial if its time gate is open, and stamps the gate. `then` follows either way.
template <class T, NamedEnum Placement>
void OfferInterstitial(T& owner, Placement placement, std::type_identity_t<AdFollowUp<T>> then) {
    detail::OfferInterstitial(owner, EnumName(placement), {{&owner, then.method}, then.delay});
}

}  // namespace pw
