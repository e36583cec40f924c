/*
 * Reads angles and ratios from integer tables and returns the entries as fractions over FACTOR.
 * Each function scales its argument to a table index; asin and atan2 then derive the rest from
 * symmetry.
 */
#include "gameplay/math/integer/angles.h"

#include <cstdlib>

#include "gameplay/math/integer/lookup_tables.h"

namespace pw::IntMath {

using SinCosLookupTable::FACTOR;

SineAndCosine sincos(int64_t nom, int64_t den) {
    const int index = SinCosLookupTable::getIndex(nom, den);
    return {{SinCosLookupTable::sin_table()[index], FACTOR}, {SinCosLookupTable::cos_table()[index], FACTOR}};
}

VFactor sin(int64_t nom, int64_t den) { return sincos(nom, den).sine; }
VFactor cos(int64_t nom, int64_t den) { return sincos(nom, den).cosine; }

VFactor acos(int64_t nom, int64_t den) {
    using AcosLookupTable::HALF_COUNT;
    // Maps -1..1 to steps of 1/512 around the middle entry: 1/2 gives step 256, entry 768.
    const int64_t step = Clamp(Divide(Wrap64(nom) * HALF_COUNT, den), -HALF_COUNT, HALF_COUNT);
    return {AcosLookupTable::table()[HALF_COUNT + step], FACTOR};
}

VFactor asin(int64_t nom, int64_t den) { return VFactor::pi / 2 - acos(nom, den); }

VFactor atan2(int y, int x) {
    using Atan2LookupTable::DIM;
    // Widening to 64 bits first lets even the lowest int have an absolute value.
    const int64_t across = std::llabs(x), up = std::llabs(y), larger = Max(across, up);
    // The larger coordinate is stretched to the grid's edge, 127, to use its full resolution: (4,
    // 3) reads column 127, row 95.
    int64_t angle =
        Atan2LookupTable::table()[Divide((DIM - 1) * up, larger) * DIM + Divide((DIM - 1) * across, larger)];
    // The table covers the first quadrant. For (-1, -1) its 7854 becomes 31416 - 7854 = 23562
    // here, and the sign of y then makes it -23562.
    if (x < 0) angle = VFactor::pi.nom - angle;
    return {y < 0 ? -angle : angle, FACTOR};
}

}  // namespace pw::IntMath
