/*
 * Sends one claim at a time and queues a BalanceChange for it before the request leaves. A failed
 * reply removes that entry. A good one marks the orders claimed, then either hands the reward to
 * the open form, which calls Credit later, or credits it at once.
 */
#include "cashout/surveys/orders/survey_claims.h"

#include "cashout/common/screen_moves.h"
#include "cashout/surveys/orders/survey_orders.h"
#include "cashout/surveys/survey_screen.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/strings.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_keys.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"

namespace pw {

SurveyClaims& SurveyClaims::Instance() { return PerRun<SurveyClaims>(); }

void SurveyClaims::Claim(const std::string& surveysId) {
    if (std::exchange(inFlight_, true)) return;
    unsettled_.push_back(BalanceChange::Begin());
    OpenForm(CashOutFormPath::NetLoading);
    CashOutHttpNet::Instance().ConfirmPollfishReward(
        [this, surveysId](const std::optional<PollfishRewardDTO>& reply) { OnReply(surveysId, reply); },
        {surveysId});
}

void SurveyClaims::OnReply(const std::string& surveysId, const std::optional<PollfishRewardDTO>& reply) {
    inFlight_ = false;
    CloseForm(CashOutFormPath::NetLoading);
    if (!reply) {
        // The failed claim is the newest entry, as only one is in flight; those before it still
        // wait for the form's Credit.
        if (!unsettled_.empty()) unsettled_.pop_back();
        return ShowToast(CashOutText::NetworkError);
    }

    const auto form = GetForm<SurveyFormCtrl>(CashOutFormPath::SurveyForm);
    for (const std::string_view id : Split(surveysId, ',')) {
        // A trailing comma leaves an empty piece: "7,9," claims 7 and 9.
        if (id.empty()) continue;
        SurveyOrders::MarkClaimed(id);
        if (form) form->ShowClaimed(id);
        Report(CashOutStatEvent::pollfish_get_reward, id);
    }
    if (form)
        EventDispatcher::Dispatch(CashOutEventName::ShowFlyCoinsAnim, reply->rewardNumber);
    else
        Credit(reply->rewardNumber);
    // Asked only after the marking above, or the orders just claimed would still count.
    if (SurveyOrders::ClaimableIds().empty())
        EventDispatcher::Dispatch(CashOutEventName::ConfirmAllSurveySuccess);
}

void SurveyClaims::Credit(Decimal reward) {
    // With nothing queued a fresh change is begun, so the reward still reaches the balance.
    if (unsettled_.empty()) return BalanceChange::Begin().Credit(reward);
    const BalanceChange oldest = unsettled_.front();
    unsettled_.pop_front();
    oldest.Credit(reward);
}

}  // namespace pw
