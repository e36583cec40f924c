#pragma once

#include "gameplay/math/fixed/fixed_number.h"

/// Exponentials and logarithms of fixed-point numbers.
namespace pw::GameLogic::FixedExpLogFunc {

inline constexpr FixedNumber TEN = 10;
inline constexpr FixedNumber LIN10 = FixedNumber::FromBits(150902);       // ln 10
inline constexpr FixedNumber MAX_EXP_X = FixedNumber::FromBits(1408208);  // ln 2^31

/// Zero beyond MAX_EXP_X on either side.
FixedNumber Exp(FixedNumber x);

/// The natural logarithm; meaningless unless `x` is positive.
FixedNumber Log(FixedNumber x);

/// Zero for a base that is 1 or not positive.
FixedNumber Log(FixedNumber x, FixedNumber newBase);

FixedNumber Pow(FixedNumber a, FixedNumber x);

}  // namespace pw::GameLogic::FixedExpLogFunc
