/*
 * Two widgets that fill their labels once when created and then follow notifications. The energy
 * bar counts on from the number its label shows, while its countdown arrives as finished text. The
 * balance bar remembers the amount it last counted to and counts coins from there; the money line
 * beside it changes at once and is in sight only while IsBuyUser is set.
 */
#include "ui/moves/bars.h"

#include <fmt/format.h>

#include "engine/scene/components/fields.h"
#include "state/cashout/cash_out_data.h"
#include "state/cashout/display/number_format.h"
#include "state/player/energy_clock.h"
#include "state/player/key_names.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "ui/moves/counting.h"
#include "ui/widgets/money_badge.h"

namespace pw {

using CashOutNumberFormatUtil::FormatBalanceBar;

PW_COMPONENT(EnergyBar);
PW_COMPONENT(BalanceBar);

void EnergyBar::Describe(Fields& fields) {
    fields("amount", amount_);
    fields("countdown", countdown_);
}

void EnergyBar::OnCreate() {
    Listen(KeyName::StrengthChange, &EnergyBar::StrengthChange);
    Listen(KeyName::AddStrengthTime, &EnergyBar::AddStrengthTimeFun);
    // The clock may not have started yet, and its next tick is up to a second away.
    AddStrengthTime::Instance().CheckCountdown();
    countdown_->SetText(AddStrengthTime::Instance().Remaining());
    Show();
}

void EnergyBar::Show() { amount_->SetText(fmt::format("x{}", PlayerData::Intance().Strength())); }
// Counts from the number in the label, which is read back after the "x"; the prefix must therefore
// stay the one that Show writes.
void EnergyBar::StrengthChange() { CountLabelTo(amount_, PlayerData::Intance().Strength(), "x"); }

void EnergyBar::AddStrengthTimeFun(const Notification& notification) {
    countdown_->SetText(notification.As<std::string>());
}

void BalanceBar::Describe(Fields& fields) { fields("counts", counts_); }

void BalanceBar::OnCreate() {
    coins_ = Child<Label>("Image/Text");
    localMoneyText = Child<Label>("localMoney/Text");
    Listen(CashOutEventName::BonusChange, &BalanceBar::BonusChange);
    Listen(KeyName::BonusShow, &BalanceBar::BonusShow);
    Show();
}

void BalanceBar::Show() {
    coins_->SetText(FormatBalanceBar(CashOutData::Instance().Bonus()));
    ShowLocalMoney();
}

void BalanceBar::BonusChange() {
    // This puts the final amounts in place, money included; the count below then takes the coin
    // label back to the old amount.
    Show();
    if (!counts_) return;
    // In steps, so that no amount passes through a float.
    constexpr int kSteps = 1000;
    const Decimal to = CashOutData::Instance().Bonus();
    // lastBonus moves to the new amount as the count starts, so a change during a count goes on
    // from that count's target. From 10 to 20, step 250 shows 10 + 10 * 250 / 1000 = 12.5.
    CountLabel(coins_, 0, kSteps, [from = std::exchange(lastBonus, to), to](double step) {
        return FormatBalanceBar(from + (to - from) * static_cast<int>(step) / kSteps);
    });
}

// Cash mode once granted stays on for the screen's life; a late answer without it takes nothing away.
void BalanceBar::BonusShow() {
    if (PlayerDataManger::Instance().IsBuyUser) ShowLocalMoney();
}

void BalanceBar::ShowLocalMoney() {
    const CashOutData& cash = CashOutData::Instance();
    localMoneyText->SetText(
        fmt::format("≈ {0} {1}", cash.CurrencySymbol(), FormatBalanceBar(cash.Bonus() / cash.exchangeRate)));
    const Ref<Node> localMoneyGo = localMoneyText->GetNode().Parent();
    localMoneyGo->SetActive(PlayerDataManger::Instance().IsBuyUser);
    // Comes last, so that the fitter works on the new text and with the line's visibility settled.
    if (const auto fitter = localMoneyGo->Get<LocalMneyautoRect>()) fitter->AutoRect();
}

}  // namespace pw
