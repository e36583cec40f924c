#pragma once

#include <string_view>

#include "prize/phone/pieces.h"
#include "state/player/stored.h"

namespace pw {

inline constexpr int kWheelSlots = 8;

/// A slot value is the slot's index plus one. This is the value of a spin that won no pieces.
inline constexpr int kNothingSlotValue = 8;

/// What a spin pays, and where it stops.
struct WheelOutcome {
    PhonePrize prize = PhonePrize::None;
    int pieces = 0;
    int slotValue = kNothingSlotValue;  // 0 for a count that no slot shows, which also stops on the last
};

WheelOutcome OutcomeOf(const RewardTier& tier);

/// The key of the slot's text; empty for an index beyond the wheel.
std::string_view SlotTextKey(int index);

/// The tier of the player's next spin, or none: scripted for the first 110, then drawn from a bag.
/// It is also left in `PhoneModuieData::PhoneRewardConfigDTO`.
RewardTier DrawPhonePrize();

void AddWheelChances(int change);

Stored<int> WheelSpinsDone();

/// Counts from 1.
Stored<int> WheelAdsWatched();

}  // namespace pw
