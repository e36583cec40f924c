/*
 * Supplies the number type's text form and an iterative square root, and forwards the other
 * functions to the exponential and trigonometric modules.
 */
#include "gameplay/math/fixed/fixed_number.h"

#include <fmt/format.h>

#include "gameplay/math/fixed/exponentials.h"
#include "gameplay/math/fixed/trigonometry.h"

namespace pw::GameLogic {
namespace {

constexpr int kMostRootRounds = 100;

}  // namespace

std::string FixedNumber::ToString() const { return fmt::format("{:.15G}", ToDouble()); }

FixedNumber FixedNumber::Sqrt(FixedNumber num) {
    FixedNumber guess = num / 2;
    // Half of the smallest positive number is already zero in these bits, so the guess is tested
    // and not the number, which keeps the division below meaningful.
    if (num < Zero || guess == Zero) return Zero;
    for (int round = 0; round < kMostRootRounds; ++round) {
        // Newton's step averages the guess with its counterpart: for 9, 4.5 leads to 3.25, then
        // about 3.01.
        const FixedNumber better = (guess + num / guess) / 2;
        if (Abs(better - guess) <= EPSILON) return better;
        guess = better;
    }
    return guess;
}

FixedNumber FixedNumber::Log(FixedNumber x) { return FixedExpLogFunc::Log(x); }
FixedNumber FixedNumber::Exp(FixedNumber x) { return FixedExpLogFunc::Exp(x); }
FixedNumber FixedNumber::Pow(FixedNumber a, FixedNumber x) { return FixedExpLogFunc::Pow(a, x); }
FixedNumber FixedNumber::Sin(FixedNumber p1) { return FixedTriFunc::Sin(p1); }
FixedNumber FixedNumber::Cos(FixedNumber p1) { return FixedTriFunc::Cos(p1); }
FixedNumber FixedNumber::Asin_Angle(FixedNumber x) { return FixedTriFunc::Asin_Angle(x); }
FixedNumber FixedNumber::Acos_Angle(FixedNumber x) { return FixedTriFunc::Acos_Angle(x); }

}  // namespace pw::GameLogic
