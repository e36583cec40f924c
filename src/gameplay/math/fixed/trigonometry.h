#pragma once

#include "gameplay/math/fixed/fixed_number.h"

/// Trigonometry of fixed-point numbers, to the nearest whole degree.
namespace pw::GameLogic::FixedTriFunc {

inline constexpr int TAB_N = 360;  // steps to a turn

FixedNumber Sin(FixedNumber radian);
FixedNumber Cos(FixedNumber radian);

/// In degrees; `x` is clamped to -1..1.
FixedNumber Asin_Angle(FixedNumber x);
FixedNumber Acos_Angle(FixedNumber x);

}  // namespace pw::GameLogic::FixedTriFunc
