#pragma once

#include <array>

#include "engine/base/named_enum.h"
#include "state/rewards/reward_config.h"

namespace pw {

/// How a spin of the slot machine ends. The four prizes have the numbers of their symbols.
PW_ENUM(SlotOutcome, EmptyTier, Cash, Gold, Fruit, TicketBack, Miss);

namespace SlotRules {

/// The texture offsets that bring symbols 1 to 5 to the middle of a reel. The picture `slot_strip` is
/// drawn from them, and a test holds the two together.
inline constexpr float rewar1 = 0.7f, rewar2 = 0.48f, rewar3 = 0.29f, rewar4 = 0.09f, rewar5 = -0.09f;

/// Of a hundred spins, those that draw a tier.
inline constexpr int kWinningRolls = 45;

inline constexpr int kMostOffersADay = 15;

/// Where there is no tier to pay, the spin costs nothing.
SlotOutcome OutcomeOf(const RewardTier& tier);

bool IsMiss(SlotOutcome outcome);

/// Takes a won spin off its tier's limits, as the spin starts: cash, gold and fruit consume their tier.
void SpendTier(SlotOutcome outcome, const RewardTier& tier);

/// Gives the player what the spin won, from the tier as it was drawn.
void Grant(SlotOutcome outcome, const RewardConfigDTO& tier);

/// The symbols to stop on, from 1 to 5: three alike for a prize, and never for a miss.
std::array<int, 3> DrawSymbols(SlotOutcome outcome);

float OffsetOf(int symbol);

}  // namespace SlotRules
}  // namespace pw
