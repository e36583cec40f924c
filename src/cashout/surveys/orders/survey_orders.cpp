/*
 * Reads and edits the survey list held in CashOutData. Reading leaves a list that was never
 * fetched absent, while the writers go through Cache, which creates an empty one.
 */
#include "cashout/surveys/orders/survey_orders.h"

#include "state/cashout/cash_out_data.h"

namespace pw::SurveyOrders {
namespace {

std::vector<PollfishItemDTO>& Cache() {
    auto& list = CashOutData::Instance().pollfishList;
    return list ? *list : list.emplace();
}

}  // namespace

std::span<const PollfishItemDTO> All() {
    const auto& list = CashOutData::Instance().pollfishList;
    return list ? *list : std::span<const PollfishItemDTO>();
}

std::vector<std::string> ClaimableIds() {
    std::vector<std::string> ids;
    for (const PollfishItemDTO& order : All())
        if (order.status == SurveyStatus::kClaimable) ids.push_back(order.id);
    return ids;
}

void AddAtTop(const PollfishItemDTO& order) { Cache().insert(Cache().begin(), order); }

void MarkClaimed(std::string_view id) {
    // Only a claimable order changes, so marking an id twice, or one still in review, does
    // nothing.
    for (PollfishItemDTO& order : Cache())
        if (order.id == id && order.status == SurveyStatus::kClaimable) order.status = SurveyStatus::kClaimed;
}

}  // namespace pw::SurveyOrders
