#include "ui/moves/advertisements.h"

#include <fmt/format.h>

#include "core/log.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/super_sdk.h"

namespace pw::detail {
namespace {

void FollowUp(Ref<Component> owner, const AdSteps& steps) {
    if (steps.delay <= 0) return steps.next();
    if (!owner) return;
    owner->CancelCalls(steps.next);
    owner->CallLater(steps.next, steps.delay);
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
    if (!*PlayerDataManger::useSuperSdk) return steps.next();
    const auto closed = [owner = Ref<Component>(owner), steps = std::move(steps)](bool fromAd,
                                                                                  int rewardCount) {
        Log::Info(fmt::format("激励广告关闭 {} {}", fromAd, rewardCount));
        const auto& outcome = rewardCount > 0 ? steps.watched : steps.declined;
        if (outcome) outcome();
        if (rewardCount > 0) Grant(owner, steps);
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
