/*
 * Looks up sines in a table of whole degrees and searches the same table backwards for arc sines.
 * Sin rounds its angle to a degree and folds it into the first quarter turn; Cos and Acos_Angle
 * are derived from their sine counterparts. Angles go in as radians but come out as degrees.
 */
#include "gameplay/math/fixed/trigonometry.h"

namespace pw::GameLogic::FixedTriFunc {
namespace {

/// The bits of the sine of each whole degree of a quarter turn.
constexpr int SIN_TAB[91] = {
    0,     1143,  2287,  3430,  4571,  5712,  6850,  7986,  9120,  10251, 11380, 12504, 13625,
    14742, 15854, 16962, 18064, 19160, 20251, 21336, 22414, 23486, 24550, 25606, 26656, 27696,
    28729, 29752, 30767, 31772, 32768, 33753, 34728, 35693, 36647, 37590, 38521, 39440, 40347,
    41243, 42125, 42995, 43852, 44695, 45525, 46341, 47142, 47929, 48702, 49460, 50203, 50931,
    51643, 52339, 53019, 53683, 54331, 54963, 55577, 56175, 56756, 57319, 57865, 58393, 58903,
    59395, 59870, 60325, 60763, 61183, 61583, 61965, 62328, 62672, 62997, 63303, 63589, 63856,
    64104, 64332, 64540, 64729, 64898, 65047, 65176, 65286, 65376, 65446, 65496, 65526, 65536};

// There is no range check: `degrees` must be from 0 to 90.
FixedNumber SineOf(int degrees) { return FixedNumber::FromBits(SIN_TAB[degrees]); }

/// The degree whose sine is nearest; a tie goes to the lower.
int Asin_Angle_BinarySearch(int start_index, int end_index, FixedNumber x) {
    // Narrows the range to two neighbouring degrees, relying on the table rising throughout.
    while (end_index - start_index > 1) {
        const int middle = (start_index + end_index) / 2;
        (SineOf(middle) < x ? start_index : end_index) = middle;
    }
    // Half way between the sines decides: 30 and 31 degrees have 32768 and 33753, so 0.51, about
    // 33423, gives 31.
    return (SineOf(start_index) + SineOf(end_index)) / 2 < x ? end_index : start_index;
}

}  // namespace

FixedNumber Sin(FixedNumber radian) {
    // The remainder of a negative number is negative, so a turn is added and the remainder taken
    // again: -30 becomes 330.
    const int degrees = ((radian * TAB_N / (2 * FixedNumber::PI)).RoundToInt() % TAB_N + TAB_N) % TAB_N;
    const int inHalfTurn = degrees % 180;
    // The second quarter mirrors the first. For 330, inHalfTurn is 150, which reads the entry for
    // 30; the sign then makes it -0.5.
    const FixedNumber size = SineOf(inHalfTurn < 90 ? inHalfTurn : 180 - inHalfTurn);
    return degrees < 180 ? size : -size;
}

FixedNumber Cos(FixedNumber radian) { return Sin(radian + FixedNumber::PI / 2); }

FixedNumber Asin_Angle(FixedNumber x) {
    // The clamp takes in values that rounding has pushed just past 1. The table has no negative
    // sines, so the sign is put back afterwards: -0.5 gives -30, and Acos_Angle makes that 120.
    const int degrees = Asin_Angle_BinarySearch(0, 90, FixedNumber::Abs(FixedNumber::Clamp(x, -1, 1)));
    return x < 0 ? -degrees : degrees;
}

FixedNumber Acos_Angle(FixedNumber x) { return 90 - Asin_Angle(x); }

}  // namespace pw::GameLogic::FixedTriFunc
