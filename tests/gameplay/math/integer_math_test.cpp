/*
 * Checks the integer mathematics: plain helpers, table-driven angles, fractions, vectors and plane
 * geometry. Vectors hold thousandths, so a unit vector is 1000 long, and fractions carry a
 * numerator and denominator to put off rounding. Much of it is compared with the standard
 * floating-point functions. The rest has small worked cases, chosen where rounding, a zero divisor
 * or the end of a range decides the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/math/integer/angles.h"
#include "gameplay/math/integer/lookup_tables.h"
#include "gameplay/math/integer/numeric_string.h"
#include "gameplay/math/integer/vectors/geometry.h"

namespace pw {
namespace {

// A constant expression cannot hold undefined behaviour, so these also prove that wrapping is defined.
static_assert(IntMath::Divide(INT32_MIN, -1) == INT32_MIN && IntMath::Divide(INT64_MIN, -1) == INT64_MIN);
// Negating INT32_MIN has no 32-bit result, so abs() leaves that component negative; callers cannot
// count on it being positive.
static_assert(VFactor(INT64_MIN, -1).integer() == 0 &&
              VInt3(INT32_MIN, -1, 0).abs() == VInt3(INT32_MIN, 1, 0));
// 65536 squared is 2^32, which is 0 in 32 bits, so only 3 * 3 remains. Lengths of large vectors
// cannot be compared this way.
static_assert(VInt2(65536, 3).sqrMagnitude() == 9 && IntMath::RoundToInt(1e20) == INT32_MAX);
// Exact powers stay as they are, and zero is not raised to 1.
static_assert(IntMath::CeilPowerOfTwo(0) == 0 && IntMath::CeilPowerOfTwo(64) == 64 &&
              IntMath::CeilPowerOfTwo(65) == 128);

TEST(IntMath, DivisionAndRoundingFollowFloatingPoint) {
    for (int a = -30; a <= 30; ++a) {
        for (int b = -8; b <= 8; ++b)
            EXPECT_EQ(IntMath::Divide(a, b), b ? std::lround(double(a) / b) : 0) << a << '/' << b;
        // RoundToInt sends ties to the even neighbour, unlike Divide: 2.5 gives 2 and 3.5 gives 4.
        EXPECT_EQ(IntMath::RoundToInt(a / 4.0), std::lrint(a / 4.0)) << a;
    }
    // -20 / 3 rounds to -7, hence 10 - 7 = 3; truncation would give 4.
    EXPECT_EQ(IntMath::Lerp(10, -10, 1, 3), 3);
}

TEST(IntMath, RootsAreExactOnBothSidesOfEverySquare) {
    for (int64_t root = 1; root < INT32_MAX; root += root / 50 + 1) {
        EXPECT_EQ(IntMath::Sqrt(root * root), root);
        // One below a square is the hard side: for large roots a double cannot tell it from the
        // square itself and would round the root up.
        EXPECT_EQ(IntMath::Sqrt(root * root - 1), root - 1);
    }
    EXPECT_EQ(IntMath::Sqrt(UINT32_MAX), 65535);
    EXPECT_EQ(IntMath::Sqrt64(UINT64_MAX), UINT32_MAX);
    EXPECT_EQ(IntMath::Sqrt(-5), 0);
}

TEST(IntMath, AnglesFollowFloatingPointWithinTheirTables) {
    for (int milli = -7000; milli <= 7000; milli += 13) {
        // The tolerance is slightly more than one table step, 2 * pi / 4096, or about 0.00153.
        EXPECT_NEAR(IntMath::sin(milli, 1000).single(), std::sin(milli / 1000.0), 0.0016) << milli;
        EXPECT_NEAR(IntMath::cos(milli, 1000).single(), std::cos(milli / 1000.0), 0.0016) << milli;
    }
    // Steps beyond 512 stand for ratios outside -1 to 1, which must be clamped as the expectation
    // is.
    for (int step = -520; step <= 520; ++step) {
        const double x = std::clamp(step / 512.0, -1.0, 1.0);
        EXPECT_NEAR(IntMath::acos(step, 512).single(), std::acos(x), 0.00006) << step;
        EXPECT_NEAR(IntMath::asin(step, 512).single(), std::asin(x), 0.00006) << step;
    }
    // The extreme values catch overflow when a sign is dropped or the two arguments are scaled
    // down.
    for (const int y : {INT32_MIN, -300, -1, 0, 7, 1000, INT32_MAX})
        for (const int x : {INT32_MIN, -450, -1, 0, 3, 999, INT32_MAX})
            EXPECT_NEAR(IntMath::atan2(y, x).single(), std::atan2(y, x), 0.004) << y << ' ' << x;
    // Angles come as ten-thousandths: -3 * pi / 4 is -2.3562.
    EXPECT_EQ(IntMath::atan2(-1, -1).nom, -23562);
    // A quarter turn backwards wraps to three quarters of the 4096 entries, or 3072. A zero
    // denominator gives the first entry.
    EXPECT_EQ(SinCosLookupTable::getIndex(-15708, 10000), 3072);
    EXPECT_EQ(SinCosLookupTable::getIndex(1, 0), 0);
}

TEST(IntMath, OnlySmallNumbersShareTheirText) {
    using GameLogic::SimpleNumericString::GetNumeric;
    // These compare identity, not text: 239 gives the same object twice and 240 a new one each
    // time, so equal numbers must not be recognised by their handles.
    EXPECT_EQ(GetNumeric(239), GetNumeric(239));
    EXPECT_NE(GetNumeric(240), GetNumeric(240));
    EXPECT_EQ(*GetNumeric(239) + *GetNumeric(-1), "239-1");
}

TEST(VFactor, ComparesAndAddsWhateverTheSignsOfItsTerms) {
    // Equal values are written with different terms and signs, such as 1/2 and -2/-4, and must
    // compare and hash alike. The quotients are exact in binary, so plain equality is fair.
    const VFactor fractions[] = {{1, 2}, {-2, -4}, {3, -4}, {-5, 4}, {0, -3}, {2, 1}};
    for (const VFactor& a : fractions) {
        EXPECT_EQ(a.IsNegative(), a.single() < 0);
        EXPECT_EQ(a < 1, a.single() < 1);
        for (const VFactor& b : fractions) {
            EXPECT_TRUE(a <=> b == (a.single() <=> b.single())) << a.ToString() << ' ' << b.ToString();
            EXPECT_EQ((a - b + 2).single(), a.single() - b.single() + 2);
            EXPECT_EQ(a.GetHashCode() == b.GetHashCode(), a == b);
        }
    }
    // The value is -3 * 2^40 / 2^30 = -3072. Stripping halves both terms seven times, which makes
    // room for later products without changing the value.
    VFactor large(-(int64_t{3} << 40), int64_t{1} << 30);
    large.strip();
    EXPECT_EQ(large.den, 1 << 23);
    EXPECT_EQ(large, -3072);
}

TEST(IntVectors, ConvertScaleAndTurn) {
    // A float factor rounds ties to even, a VFactor away from zero: 1 * 0.5 is 0, but 1 * 1/2 is
    // 1. Cross divides by 1000 to stay in thousandths. RotateY also drops the height and returns a
    // unit vector. Transform with x as forward turns (10, 20, 30) into (30, 20, -10) before adding
    // the origin.
    const std::pair<VInt3, VInt3> cases[] = {
        {VInt3(Vec3(0.0025f, 0.0035f, -0.0025f)), {2, 4, -2}},
        {VInt3(1, 3, -5) * 0.5f, {0, 2, -2}},
        {VInt3(1, 3, -5) * VFactor(1, 2), {1, 2, -3}},
        {VInt3::one / 0.f, VInt3::zero},
        {VInt3::Cross({1000, 2000, 3000}, {4000, 5000, 6000}), {-3000, 6000, -3000}},
        {VInt3(0, 7, 50).RotateY(90), VInt3::right},
        {VInt3(50, 0, 0).RotateY(90), -VInt3::forward},
        {VInt3().NormalizeTo(5), VInt3::zero},
        {VInt3::MoveTowards({10, 0, 0}, {40, 40, 0}, 5), {13, 4, 0}},
        {VInt3::MoveTowards({10, 0, 0}, {40, 40, 0}, 51), {40, 40, 0}},
        {VInt3::Lerp({0, 8, 0}, {100, 0, 2}, 1, 4), {25, 6, 1}},
        {VInt3::Lerp({0, 8, 0}, {100, 0, 2}, 0.25f), {25, 6, 0}},
        {IntMath::Transform({10, 20, 30}, VInt3::right, {1, 1, 1}), {31, 21, -9}},
        {IntMath::Transform({10, 20, 30}, VInt3::right, {1, 1, 1}, {2000, 3000, 500}), {16, 61, -19}}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(value.ToString(), expected.ToString());

    VInt3 v(3000, 0, 4000);
    // Normalize returns the old length and changes the vector in place.
    EXPECT_EQ(v.Normalize(), 5000);
    EXPECT_EQ(v, VInt3(600, 0, 800));
    EXPECT_NEAR(VInt3::Angle(v, VInt3::right), std::acos(0.6), 1e-6);
    EXPECT_NEAR(VInt3::AngleInt(v, VInt3::right).single(), std::acos(0.6), 0.002);
    EXPECT_EQ(VInt2::Rotate({3, 4}, 1), VInt2(4, -3));
    EXPECT_EQ(VInt2::Rotate({3, 4}, -1), VInt2(-4, 3));
    EXPECT_EQ(VInt2::ClampMagnitude({3000, 4000}, 1000), VInt2(600, 800));
    EXPECT_EQ(VInt2(1, -1).normalized(), VInt2(709, -709));
}

TEST(IntGeometry, SegmentsMeetEachOtherAndPolygons) {
    VInt2 point, slide;
    // Each segment is a start and a vector, not two ends: (2, 0) to (12, 10) crosses (2, 10) to
    // (12, 0) at (7, 5).
    EXPECT_TRUE(IntMath::IntersectSegment({2, 0}, {10, 10}, {2, 10}, {10, -10}, point));
    EXPECT_EQ(point, VInt2(7, 5));
    EXPECT_FALSE(IntMath::IntersectSegment({2, 0}, {1, 1}, {2, 10}, {10, -10}, point));
    EXPECT_EQ(point, VInt2(7, 5));
    // Parallel segments fail and also overwrite the point with zero, so it must not be expected to
    // keep its earlier value.
    EXPECT_FALSE(IntMath::IntersectSegment({0, 0}, {5, 5}, {0, 0}, {10, 10}, point));
    EXPECT_EQ(point, VInt2::zero);

    const VInt2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(IntMath::PointInPolygon({5, 5}, square));
    // The upper and right edges count as outside.
    for (const VInt2& outside : {VInt2(5, 10), VInt2(10, 5), VInt2(-1, 5)})
        EXPECT_FALSE(IntMath::PointInPolygon(outside, square));
    EXPECT_FALSE(IntMath::PointInPolygon({}, {}));

    // The segment enters at a quarter of its length, at (0, 3). The remaining motion is (15, 3),
    // of which the vertical edge leaves (0, 3) as the slide.
    EXPECT_TRUE(IntMath::SegIntersectPlg({-5, 2}, {20, 4}, square, point, slide));
    EXPECT_EQ(point, VInt2(0, 3));
    EXPECT_EQ(slide, VInt2(0, 3));
    EXPECT_FALSE(IntMath::SegIntersectPlg({-5, 2}, {20, 4}, {}, point, slide));
}

}  // namespace
}  // namespace pw
