#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/cashout/records.h"

namespace pw {

/// The values of `PollfishItemDTO::status`.
namespace SurveyStatus {
inline constexpr int kInReview = 1, kNotQualified = 2, kRejected = 3, kClaimable = 4, kClaimed = 5;
}

/// The player's surveys as `CashOutData` caches them. Any list reply replaces the cache, so an order is
/// named by its id and never held by reference.
namespace SurveyOrders {

std::span<const PollfishItemDTO> All();
std::vector<std::string> ClaimableIds();

void AddAtTop(const PollfishItemDTO& order);
void MarkClaimed(std::string_view id);

}  // namespace SurveyOrders
}  // namespace pw
