#include "state/cashout/display/number_format.h"

#include <algorithm>

namespace pw::CashOutNumberFormatUtil {
namespace {

constexpr Decimal kMillion = 1'000'000;
constexpr Decimal kMostShown = 999'999'999;

std::string Cut(Decimal number, int decimals) { return number.Truncated(decimals).ToString(); }
std::string Millions(Decimal number) { return Cut(number.Truncated() / kMillion, 2) + "M"; }

}  // namespace

std::string FormatBalanceBar(Decimal number) {
    if (number >= kMillion) return Millions(std::min(number, kMostShown));
    if (number >= 100) return Cut(number.Truncated() / 1000, 2) + "K";
    return Cut(number, 2);
}

std::string FormatBonusRewardDialog(Decimal number) {
    return number >= 1 ? FormatBalanceBar(number) : Cut(number, 4);
}

std::string FormatCashoutBalance(Decimal number) {
    return number >= kMillion ? FormatBalanceBar(number) : number.Rounded(7).ToString();
}

std::string FormatCashoutItem(Decimal number) { return FormatCashoutBalance(number); }

std::string FormatCashoutLocalMoney(Decimal number) {
    if (number >= kMillion) return Millions(number);
    if (number >= 100) return Cut(number, 0);
    return Cut(number, number >= 1 ? 2 : 4);
}

}  // namespace pw::CashOutNumberFormatUtil
