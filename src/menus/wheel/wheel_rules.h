#pragma once

#include <array>

#include "engine/base/named_enum.h"

namespace pw {

/// The lucky wheel's sectors: cash, one to three energy, a phone that is never drawn, and a thank-you.
PW_ENUM(wheelRewardType, payPal = 1, life1, life2, life3, phone, thank);

namespace WheelRules {

/// What the day's gold spins cost, in order. The last price holds for all further ones.
inline constexpr std::array NeedGold = {0, 100, 150, 200, 300, 400, 500, 500};

/// The day's advertisement spins, as many as the button counts.
inline constexpr int ADSDadyMax = 5;

inline constexpr int kMostThanksADay = 9;

int PriceOfSpin(int goldSpinsToday);

enum class Prize { Cash, Energy, Thanks };

/// What a roll from 1 to 100 aims at. `spinsToday` includes this spin.
Prize PrizeOfRoll(int roll, int spinsToday, int thanksToday);

/// 0 for the other sectors.
int EnergyOf(wheelRewardType sector);

/// Whole degrees of clockwise turn, from `from` up to but not including `end`.
struct Angles {
    int from, end;
};

/// The turns that bring the sector under the pointer.
Angles StopAngles(wheelRewardType sector);

/// The sector under the pointer after any clockwise turn.
wheelRewardType SectorAt(float degrees);

}  // namespace WheelRules
}  // namespace pw
