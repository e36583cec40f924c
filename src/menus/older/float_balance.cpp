/*
 * Adds to the older cash balance, turns it into text and shows it on the bar. The bar keeps no
 * amount itself: each call reads the player's balance afresh, so a caller that changes it must
 * also ask for the display.
 */
#include "menus/older/float_balance.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/strings.h"
#include "engine/scene/components/fields.h"
#include "engine/scene/node.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/player_data.h"
#include "ui/moves/counting.h"
#include "ui/widgets/money_badge.h"

namespace pw {
namespace {

float Balance() { return PlayerData::Intance().Mony(); }

}  // namespace

// Rounds before formatting: 0.125 becomes 12.5, then 13, and prints as "0.13".
std::string TwoDecimals(double amount) { return fmt::format("{:.2f}", std::round(amount * 100) / 100); }

// The format is checked only at run time, so a malformed one throws here.
std::string InMoney(float amount, std::string_view format) {
    return fmt::format(fmt::runtime(format), CashOutData::Instance().CurrencySymbol(),
                       TwoDecimals(static_cast<double>(amount) / CashOutData::exchangeRate));
}

void AddToFloatBalance(float amount) { PlayerData::Intance().SetMony(Balance() + amount); }

PW_COMPONENT(FloatBalanceBar);

void FloatBalanceBar::Describe(Fields& fields) { fields("amount", amountPath_); }

void FloatBalanceBar::OnCreate() {
    moneyText = Child<Label>(amountPath_);
    localMoneyText = Child<Label>("localMoney/Text");
}

void FloatBalanceBar::ShowAmount() { moneyText->SetText(TwoDecimals(Balance())); }
void FloatBalanceBar::CountFrom(float amount) { CountLabel(moneyText, amount, Balance(), TwoDecimals); }
// A label that does not hold a number counts up from 0.
void FloatBalanceBar::CountFromShown() { CountFrom(ParseNumber<float>(moneyText->Text()).value_or(0)); }

void FloatBalanceBar::ShowLocalMoney(std::string_view format) {
    localMoneyText->SetText(InMoney(Balance(), format));
    Child<LocalMneyautoRect>("localMoney")->AutoRect();
}

}  // namespace pw
