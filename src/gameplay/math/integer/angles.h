#pragma once

#include "gameplay/math/integer/fraction.h"

// Trigonometry from the lookup tables. An argument is the fraction nom / den; angles are radians.
namespace pw::IntMath {

struct SineAndCosine {
    VFactor sine, cosine;
};

VFactor sin(int64_t nom, int64_t den);
VFactor cos(int64_t nom, int64_t den);
SineAndCosine sincos(int64_t nom, int64_t den);

/// The argument is clamped to -1..1.
VFactor acos(int64_t nom, int64_t den);
VFactor asin(int64_t nom, int64_t den);

/// From -pi to pi.
VFactor atan2(int y, int x);

}  // namespace pw::IntMath
