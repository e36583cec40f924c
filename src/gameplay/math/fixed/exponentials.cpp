/*
 * Computes exponentials and logarithms with fixed-point arithmetic alone, by reducing the argument
 * to a small range and summing a short series there. Exp takes whole powers from a table, Log
 * strips powers of ten, and Pow and the logarithm to another base are built from these two.
 */
#include "gameplay/math/fixed/exponentials.h"

namespace pw::GameLogic::FixedExpLogFunc {
namespace {

/// The bits of e to each whole power.
constexpr int64_t EXP_TAB[22] = {65536,          178145,        484248,        1316323,       3578134,
                                 9726372,        26439003,      71868611,      195359011,     531040493,
                                 1443516752,     3923882718,    10666211913,   28993750522,   78813132169,
                                 214236160913,   582353871487,  1583000881787, 4303039636944, 11696866584315,
                                 31795358498812, 86428687100151};

constexpr int kMostExpTerms = 10;
constexpr int kMostLogTerms = 20;
constexpr FixedNumber kTenth = FixedNumber::One / TEN;

bool IsNegligible(FixedNumber term) { return FixedNumber::Abs(term) <= FixedNumber::EPSILON; }

/// 1 + r + r²/2! + ..., for r from 0 to 1.
FixedNumber _exp(FixedNumber r) {
    FixedNumber sum = 1, power = 1, factorial = 1;
    for (int k = 1; k <= kMostExpTerms; ++k) {
        factorial = factorial * k;
        power = power * r;
        const FixedNumber term = power / factorial;
        sum = sum + term;
        if (IsNegligible(term)) break;
    }
    return sum;
}

/// 2 (y + y³/3 + y⁵/5 + ...) with y = (x - 1) / (x + 1), for x from a tenth to 1.
FixedNumber _ln(FixedNumber x) {
    const FixedNumber y = (x - 1) / (x + 1);
    FixedNumber sum, power = y;
    for (int k = 0; k < kMostLogTerms; ++k) {
        const FixedNumber term = 2 * (FixedNumber::One / (2 * k + 1)) * power;
        sum = sum + term;
        if (IsNegligible(term)) break;
        power = power * (y * y);
    }
    return sum;
}

}  // namespace

FixedNumber Exp(FixedNumber x) {
    // Also guards the table: MAX_EXP_X is about 21.49, so the largest index is 21, the last entry.
    if (x > MAX_EXP_X || x < -MAX_EXP_X) return 0;
    const FixedNumber size = FixedNumber::Abs(x);
    // For 2.5 this is the entry for 2 times the series at 0.5. Negative arguments use the same
    // path and take the reciprocal.
    const FixedNumber value = FixedNumber::FromBits(EXP_TAB[size.Floor()]) * _exp(size - size.Floor());
    return x < 0 ? 1 / value : value;
}

FixedNumber Log(FixedNumber x) {
    int decades = 0;
    // 250 becomes 0.25 after three divisions, giving 3 ln 10 + ln 0.25, about 5.52.
    for (; x > 1; ++decades) x = x / TEN;
    // Without the test for a positive value, zero would never leave this loop.
    for (; x > 0 && x < kTenth; --decades)
        x = x * TEN;  // below that, the series is far from done at its last term
    return LIN10 * decades + _ln(x);
}

FixedNumber Log(FixedNumber x, FixedNumber newBase) {
    return newBase <= 0 || newBase == 1 ? 0 : Log(x) / Log(newBase);
}

// Needs a positive base, as Log does.
FixedNumber Pow(FixedNumber a, FixedNumber x) { return Exp(x * Log(a)); }

}  // namespace pw::GameLogic::FixedExpLogFunc
