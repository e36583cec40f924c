/*
 * Pins down a decimal type that keeps 18 digits after the point: how it reads and prints, where
 * its arithmetic rounds, and which results are out of range. Unreadable text gives an empty
 * result, while arithmetic that cannot be represented throws.
 */
#include "engine/data/decimal.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

TEST(Decimal, ReadsAndWritesExactly) {
    // The long fraction 0.0000000000000000015 is 1.5 units of the last digit kept, so it rounds to
    // 2 of them.
    const struct {
        const char *text, *shortest;
    } cases[] = {{"0", "0"},
                 {"-0.0", "0"},
                 {"100", "100"},
                 {" 12.50 ", "12.5"},
                 {"+.5", "0.5"},
                 {"-1.2e3", "-1200"},
                 {"25E-4", "0.0025"},
                 {"0.0000000000000000015", "0.000000000000000002"},
                 {"1e-2000000000", "0"},
                 {"9007199254740993.000000000000000001", "9007199254740993.000000000000000001"}};
    for (const auto& [text, shortest] : cases)
        EXPECT_EQ(Decimal::Parse(text).value().ToString(), shortest) << text;

    for (const char* text :
         {"", "-", ".", "1.2.3", "1,5", "abc", "1e", "1e+-2", "NaN", "0x10", "1e19", "1e2147483647"})
        EXPECT_FALSE(Decimal::Parse(text)) << text;
}

TEST(Decimal, ArithmeticHasNoBinaryError) {
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    EXPECT_EQ(1.1_dec - 2, -0.9_dec);
    EXPECT_EQ(123456789.123_dec * -987654321.5_dec, -121932631295845145.0445_dec);
    EXPECT_EQ(1234.5_dec / 100, 12.345_dec);
    EXPECT_EQ(Decimal(-2) / 3, -0.666666666666666667_dec);
    // The nearest float to 0.01 is slightly less than it, yet the conversion has to give the short
    // decimal.
    EXPECT_EQ(Decimal::FromFloat(0.01f), 0.01_dec);
    EXPECT_LT(-0.5_dec, 0);

    // 9e18 still fits, but the sum, 1e19, does not.
    EXPECT_THROW(9e18_dec + 1e18_dec, std::overflow_error);
    EXPECT_THROW(1e10_dec * 1e10_dec, std::overflow_error);
    EXPECT_THROW(1e10_dec / 1e-10_dec, std::overflow_error);
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
}

TEST(Decimal, CutsTowardZeroAndRoundsAwayFromIt) {
    // The parentheses are needed: without them the compiler reads 99.999_dec.Truncated as one
    // malformed number.
    EXPECT_EQ((99.999_dec).Truncated(2), 99.99_dec);
    EXPECT_EQ((-0.129_dec).Truncated(2), -0.12_dec);
    EXPECT_EQ((-0.125_dec).Rounded(2), -0.13_dec);
    EXPECT_EQ((-7.9_dec).ToInt64(), -7);
    EXPECT_EQ((0.995_dec).ToFixed(2), "1.00");
    EXPECT_EQ((-0.004_dec).ToFixed(2), "0.00");
    EXPECT_EQ((3.05_dec).ToFixed(3), "3.050");
}

}  // namespace
}  // namespace pw
