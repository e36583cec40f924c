#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/components/component.h"
#include "state/rewards/reward_client.h"
#include "state/rewards/reward_config.h"

namespace pw {

/// What pieces are collected for.
enum class PhonePrize { None = 0, Phone = 1, Earphones = 2 };

/// It only moves forward. The numbers are stored.
enum class RedeemState { Collecting = 0, Redeemable = 1, Redeemed = 2 };

inline constexpr int kPiecesForPrize = 100;

int PiecesOf(PhonePrize prize);
RedeemState RedeemStateOf(PhonePrize prize);
void SetRedeemState(PhonePrize prize, RedeemState state);

void AddPieces(int phone, int earphones);

/// Adds the tier's pieces to the player's, and takes one grant off its limits.
void CreditPieces(const RewardTier& tier);

/// Reports the tier to the reward server instead, and takes over the totals that it answers with.
/// `done` runs once: at the reply, or after eight seconds without one.
void RecordPiecesOnServer(Component& owner, const RewardTier& tier, Action done);

/// Stores the piece totals of a reply that confirms a record, and gives that record.
std::optional<UserRewardRecordSuccessDTO> AdoptServerPieces(std::string_view reply);

}  // namespace pw
