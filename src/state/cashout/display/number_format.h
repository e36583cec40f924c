#pragma once

#include <string>

#include "engine/data/decimal.h"

/// Short texts for amounts. They are cut toward zero, so that none shows more than the player has.
namespace pw::CashOutNumberFormatUtil {

/// "99.99", "0.1K", "1.23M", and at most "999.99M".
std::string FormatBalanceBar(Decimal number);

/// The same, with four decimals below 1.
std::string FormatBonusRewardDialog(Decimal number);

/// In full below a million, rounded to seven decimals; then like the bar.
std::string FormatCashoutBalance(Decimal number);
std::string FormatCashoutItem(Decimal number);

/// "0.5678", "99.99", "100", "2500M".
std::string FormatCashoutLocalMoney(Decimal number);

}  // namespace pw::CashOutNumberFormatUtil
