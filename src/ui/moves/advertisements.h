#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/named_enum.h"
#include "engine/scene/components/component.h"
#include "ui/moves/held_prizes.h"

namespace pw {

/// A method of the screen that runs so many seconds after the advertisement closed, or without a delay at
/// once. After an interstitial it is a delayed call, which ends with the screen.
template <class T>
struct AdFollowUp {
    void (T::*method)() = nullptr;
    float delay = 0;
};

/// For an AdPrize that is paid as its follow-up runs, just before it.
inline constexpr float kWithTheFollowUp = -1;

/// What a watched advertisement earned. `record` decides it in the frame that the advertisement closes, and
/// spends there what it costs, so that the frame's commit saves both; a null record holds nothing. It is
/// then paid `seconds` after the close, unless the screen pays it sooner through the id that it keeps in
/// `held`.
template <class T>
struct AdPrize {
    const PrizeKind* kind = nullptr;
    Json (T::*record)() = nullptr;
    float seconds = kWithTheFollowUp;
    PrizeId T::*held = nullptr;
};

template <class T>
struct AdOutcomes {
    AdPrize<T> prize;
    AdFollowUp<T> rewarded;          // shows what the prize brought; with a prize, it pays nothing itself
    std::function<void()> watched;   // at the close itself, before the prize is held
    std::function<void()> declined;  // closed without a reward
};

namespace detail {

struct AdPrizeSteps {
    const PrizeKind* kind = nullptr;
    Callback<Json()> record;
    float seconds = kWithTheFollowUp;
    Callback<void(PrizeId)> keep;
};

struct AdSteps {
    Action next;
    float delay;
    std::function<void()> watched, declined;
    AdPrizeSteps prize;
};

void OfferRewardedAd(Component& owner, const std::string& placement, AdSteps steps);
void OfferInterstitial(Component& owner, const std::string& placement, AdSteps steps);

template <class T>
AdPrizeSteps PrizeSteps(T& owner, const AdPrize<T>& prize) {
    if (!prize.kind) return {};
    AdPrizeSteps steps{prize.kind, {&owner, prize.record}, prize.seconds};
    if (prize.held) steps.keep = {&owner, [&owner, held = prize.held](PrizeId id) { owner.*held = id; }};
    return steps;
}

}  // namespace detail

/// Shows a rewarded advertisement; with advertisements switched off, the reward follows at once.
/// The outcomes may run after the screen has closed: ask `Exists()` before touching a widget. What the
/// advertisement earned is paid exactly once. With a prize, it is saved as the advertisement closes and
/// paid as a held prize: when the screen closes, ends or the game quits during the follow-up's delay, at
/// once, and at the next launch after a kill. Without one, the follow-up pays, and runs at once in those
/// cases: it must then pay without the screen.
template <class T, NamedEnum Placement>
void OfferRewardedAd(T& owner, Placement placement, std::type_identity_t<AdOutcomes<T>> outcomes) {
    detail::OfferRewardedAd(owner, EnumName(placement),
                            {{&owner, outcomes.rewarded.method},
                             outcomes.rewarded.delay,
                             std::move(outcomes.watched),
                             std::move(outcomes.declined),
                             detail::PrizeSteps(owner, outcomes.prize)});
}

/// Shows an interstitial if its time gate is open, and stamps the gate. `then` follows either way.
template <class T, NamedEnum Placement>
void OfferInterstitial(T& owner, Placement placement, std::type_identity_t<AdFollowUp<T>> then) {
    detail::OfferInterstitial(owner, EnumName(placement), {{&owner, then.method}, then.delay});
}

}  // namespace pw
