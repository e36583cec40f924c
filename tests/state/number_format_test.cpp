/*
 * Runs one table of amounts through the four formatters that show money, so that their differences
 * stand side by side.
 */
#include "state/cashout/display/number_format.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using namespace CashOutNumberFormatUtil;

TEST(NumberFormats, CutTowardZeroAndShortenLargeAmounts) {
    // The bar and the dialog shorten from 100 on: 100.99 is 0.10099 thousand, cut to 0.1K. The
    // balance rounds to seven places, so 0.12345678 ends in 68, while the others cut. Only the
    // local format goes past 999.99M.
    const struct {
        const char *amount, *bar, *dialog, *balance, *local;
    } cases[] = {
        {"0", "0", "0", "0", "0"},
        {"0.12345678", "0.12", "0.1234", "0.1234568", "0.1234"},
        {"0.29", "0.29", "0.29", "0.29", "0.29"},
        {"1.5678", "1.56", "1.56", "1.5678", "1.56"},
        {"99.999", "99.99", "99.99", "99.999", "99.99"},
        {"100.99", "0.1K", "0.1K", "100.99", "100"},
        {"12345", "12.34K", "12.34K", "12345", "12345"},
        {"999999.999999999999999999", "999.99K", "999.99K", "1000000", "999999"},
        {"2000000", "2M", "2M", "2M", "2M"},
        {"1239999", "1.23M", "1.23M", "1.23M", "1.23M"},
        {"2500000000", "999.99M", "999.99M", "999.99M", "2500M"},
        {"-250.56789", "-250.56", "-250.5678", "-250.56789", "-250.5678"},
    };
    for (const auto& expected : cases) {
        // Parsed as a decimal, because 0.29 as a binary fraction lies just below and would be cut
        // to 0.28.
        const Decimal amount = Decimal::Parse(expected.amount).value();
        EXPECT_EQ(FormatBalanceBar(amount), expected.bar);
        EXPECT_EQ(FormatBonusRewardDialog(amount), expected.dialog);
        EXPECT_EQ(FormatCashoutBalance(amount), expected.balance);
        EXPECT_EQ(FormatCashoutLocalMoney(amount), expected.local);
    }
}

}  // namespace
}  // namespace pw
