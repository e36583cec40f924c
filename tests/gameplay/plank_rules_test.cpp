/*
 * Checks the rules for a plank's length: how it grows while held, and how it is corrected on
 * release.
 */
#include "gameplay/play/plank_rules.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(PlankRules, ItGrowsForTwoSecondsAndShrinksBack) {
    const struct {
        double seconds;
        // Length rises and falls in a cycle of four seconds: 2.5 seconds give 2 - 0.5 = 1.5.
        float length;
    } cases[] = {{0, 0}, {0.5, 0.5f}, {2, 2}, {2.5, 1.5f}, {4, 0}, {4.3, 0.3f}};
    for (const auto& [seconds, length] : cases)
        EXPECT_NEAR(PlankGrowth{StepsOfHold(seconds)}.length(), length, 1e-5f) << seconds;
}

TEST(PlankRules, ANearMissIsPulledIn) {
    constexpr float kIdeal = 0.7f;
    const struct {
        float off, ends;
    } cases[] = {{0.1f, 0.1f}, {0.2f, 0.13f}, {0.28f, 0.17f}, {0.31f, 0.31f}};
    for (const auto& [off, ends] : cases)
        for (const float side : {-1.f, 1.f})
            EXPECT_NEAR(CorrectedLength(kIdeal + side * off, kIdeal) - kIdeal, side * ends, 1e-4f) << off;
}

TEST(PlankRules, AnOverlongPlankEndsOnTheMountainAfterTheNext) {
    EXPECT_EQ(CorrectedLength(1.9f, 0.5f, 1.3f), 1.3f);
    EXPECT_EQ(CorrectedLength(1.2f, 0.5f, 1.3f), 1.2f);
    // A limit of 0 means no limit.
    EXPECT_EQ(CorrectedLength(1.9f, 0.5f, 0), 1.9f);
}

}  // namespace
}  // namespace pw
