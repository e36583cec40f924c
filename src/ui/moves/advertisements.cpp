#include "ui/moves/advertisements.h"

#include <fmt/format.h>

#include "core/log.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/super_sdk.h"
#include "ui/moves/held_prizes.h"

namespace pw::detail {
namespace {

void FollowUp(Ref<Component> owner, const AdSteps& steps) {
    if (steps.delay <= 0) return steps.next();
    if (!owner) return;
    owner->CancelCalls(steps.next);
    owner->CallLater(steps.next, steps.delay);
}

// Saved in the frame that the advertisement closes, before anything of it is shown. `followUp` is when
// the follow-up runs, which a prize paid with it comes just before.
void HoldThePrize(Component& owner, const AdSteps& steps, float followUp) {
    const AdPrizeSteps& prize = steps.prize;
    if (!prize.kind) return;
    const Json record = prize.record();
    if (record.IsNull()) return;
    const float seconds = prize.seconds == kWithTheFollowUp ? followUp : prize.seconds;
    const PrizeId id = HoldPrize(owner, *prize.kind, record, seconds);
    if (prize.keep) prize.keep(id);
    if (seconds <= 0) PayPrize(id);
}

// What a watched advertisement earned is paid once, however the screen ends: closed, left or quit while
// the grant waits, it is paid at once. Its follow-up then finds the screen closed or gone.
void Grant(Ref<Component> owner, const AdSteps& steps) {
    if (steps.delay <= 0 || !owner) return steps.next();
    owner->CancelCalls(steps.next);
    owner->CallSurely(steps.next, steps.delay);
}

}  // namespace

void OfferRewardedAd(Component& owner, const std::string& placement, AdSteps steps) {
    if (!*PlayerDataManger::useSuperSdk) {
        HoldThePrize(owner, steps, 0);
        return steps.next();
    }
    // The follow-up keeps the owner's memory, so the prize can still be decided and held on a screen
    // that has gone; HoldPrize then pays it at once.
    const auto closed = [raw = &owner, owner = Ref<Component>(owner), steps = std::move(steps)](
                            bool fromAd, int rewardCount) {
        Log::Info(fmt::format("激励广告关闭 {} {}", fromAd, rewardCount));
        const auto& outcome = rewardCount > 0 ? steps.watched : steps.declined;
        if (outcome) outcome();
        if (rewardCount <= 0) return;
        HoldThePrize(*raw, steps, owner ? steps.delay : 0);
        Grant(owner, steps);
    };
    SuperSdk::ShowRewardAD(placement, std::make_shared<RewardAdCloseListener>(closed));
}

void OfferInterstitial(Component& owner, const std::string& placement, AdSteps steps) {
    if (!*PlayerDataManger::useSuperSdk) return steps.next();
    const auto closed = [owner = Ref<Component>(owner), placement, steps = std::move(steps)](bool shown) {
        if (shown) AdTimeUtils::SetLastShowFullVideoADTime(placement);
        FollowUp(owner, steps);
    };
    SuperSdk::ShowFullVedioAD(placement, std::make_shared<AdCloseListener>(closed));
}

}  // namespace pw::detail
