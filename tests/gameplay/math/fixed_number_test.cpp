/*
 * Checks a 64-bit fixed-point number with 16 fractional bits, in which one whole is 65536 raw
 * bits. Compile-time checks settle what happens at the ends of the range. The tests then compare
 * raw bits where a result must be exact, and doubles where a small error is allowed. Input outside
 * a function's domain is expected to give a definite value.
 */
#include "gameplay/math/fixed/fixed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "gameplay/math/fixed/exponentials.h"

namespace pw::GameLogic {
namespace {

using F = FixedNumber;

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kStep = 1.0 / 65536;
constexpr F kLowest = F::FromBits(INT64_MIN);

// A constant expression cannot hold undefined behaviour, so these also prove that wrapping is defined.
static_assert(F::MaxValue() + F::Precision() == kLowest && -kLowest == kLowest && F::Abs(kLowest) == kLowest);
// The dividend is scaled by 2^16 first, so -2^47 becomes -2^63, and dividing that by -1 wraps back
// to the lowest value. INT64_MIN % -1 is undefined for plain integers, yet must give 0 here.
static_assert(F::FromBits(-(int64_t{1} << 47)) / F::FromBits(-1) == kLowest &&
              kLowest % F::FromBits(-1) == 0);
// The raw product 2^32 * 2^31 is 2^63, which wraps negative before the 16 extra bits are dropped
// and leaves -2^47.
static_assert(F(65536) * 32768 == F::FromBits(-(int64_t{1} << 47)));
// Conversion from floating point saturates, unlike the arithmetic above, which wraps.
static_assert(F(1e30f) == F::MaxValue());

// Raw -1 times raw 1 goes down to -1, while raw -1 divided by 2 goes up to 0. Division by zero
// gives 0, but a remainder by zero gives back the dividend: 5 % 0 is 5, or 327680 raw.
TEST(FixedNumber, ProductsRoundDownAndQuotientsTowardZero) {
    const std::pair<F, int64_t> cases[] = {{F(1.5f) * 2.25f, 221184},
                                           {F::FromBits(1) * F::FromBits(1), 0},
                                           {F::FromBits(-1) * F::FromBits(1), -1},
                                           {-7 / F(2), -229376},
                                           {F::FromBits(-1) / 2, 0},
                                           {F(5) / 0, 0},
                                           {F(-7.5) % 2, -98304},
                                           {F(5) % 0, 327680},
                                           {F(-0.2), -13107},
                                           {F(std::nan("")), 0},
                                           {F::AngleClamp360(-90), 270 << 16},
                                           {F::AngleClamp360(720), 0},
                                           {F::RadianToAngle(F::PI), 180 << 16}};
    for (const auto& [value, bits] : cases) EXPECT_EQ(value.GetBits(), bits);
    EXPECT_EQ(F(-3.375).ToString(), "-3.375");
}

TEST(FixedNumber, RoundsToIntegersAsTheLibraryDoes) {
    for (int eighths = -24; eighths <= 24; ++eighths) {
        // Eighths are exact in 16 fractional bits, so halves are true ties: 2.5 rounds to 3 and
        // -2.5 to -3.
        const double x = eighths / 8.0;
        EXPECT_EQ(F(x).RoundToInt(), std::round(x)) << x;
        EXPECT_EQ(F(x).Floor(), std::floor(x)) << x;
        EXPECT_EQ(F(x).Ceil(), std::ceil(x)) << x;
    }
}

TEST(FixedNumber, RootsLogarithmsAndPowersFollowFloatingPoint) {
    for (double sweep = 0.0001; sweep < 1e9; sweep *= 1.07) {
        const F x(sweep);
        // Measured from x, not sweep, so that the loss in converting 0.0001 to a few raw steps
        // does not count against the root.
        EXPECT_NEAR(F::Sqrt(x).ToDouble(), std::sqrt(x.ToDouble()), 2 * kStep) << sweep;
        EXPECT_NEAR(F::Log(x).ToDouble(), std::log(x.ToDouble()), 5e-4) << sweep;
    }
    // The relative part covers large results; the extra step covers those near zero, such as
    // e^-21, which is smaller than one step.
    for (double x = -21.375; x < 21.4; x += 0.125)
        EXPECT_NEAR(F::Exp(F(x)).ToDouble(), std::exp(x), std::exp(x) * 1e-4 + kStep) << x;
    EXPECT_NEAR(F::Pow(2, 10).ToDouble(), 1024, 1);
    EXPECT_NEAR(FixedExpLogFunc::Log(81, 3).ToDouble(), 4, 1e-3);
    EXPECT_EQ(F::Exp(1), F::E);
    EXPECT_EQ(F::Log(100), 2 * FixedExpLogFunc::LIN10);
    for (const F zero : {F::Sqrt(-4), F::Sqrt(F::Precision()), F::Exp(30), F::Exp(-30), F::Exp(kLowest),
                         FixedExpLogFunc::Log(5, 1)})
        EXPECT_EQ(zero, 0);
}

TEST(FixedNumber, TrigonometryResolvesToTheNearestDegree) {
    for (int degrees = -720; degrees <= 720; ++degrees) {
        // The quarter degree tells rounding from truncation: 29.75 must give the sine of 30, not
        // of 29.
        const F angle = F::AngleToRadian(degrees - 0.25f);
        EXPECT_NEAR(F::Sin(angle).ToDouble(), std::sin(degrees * kDegree), 1.5 * kStep) << degrees;
        EXPECT_NEAR(F::Cos(angle).ToDouble(), std::cos(degrees * kDegree), 1.5 * kStep) << degrees;
    }
    for (int degrees = -90; degrees <= 90; ++degrees) {
        EXPECT_EQ(F::Asin_Angle(F(std::sin(degrees * kDegree))), degrees);
        EXPECT_EQ(F::Acos_Angle(F(std::sin(degrees * kDegree))), 90 - degrees);
    }
    EXPECT_EQ(F::Asin_Angle(2), 90);
}

}  // namespace
}  // namespace pw::GameLogic
