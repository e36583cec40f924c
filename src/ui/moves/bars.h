#pragma once

#include "engine/data/decimal.h"
#include "ui/forms/bindings.h"

namespace pw {

class Label;

/// Keeps two labels at the player's energy and its countdown for as long as it exists.
class EnergyBar final : public Widget {
public:
    void Show();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void StrengthChange();
    void AddStrengthTimeFun(const Notification& notification);

    Ref<Label> amount_, countdown_;
};

/// Keeps the labels under it at the cash balance: "Image/Text" in coins and, in cash mode,
/// "localMoney/Text" in money.
class BalanceBar final : public Widget {
public:
    void Show();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void BonusChange();
    void BonusShow();
    void ShowLocalMoney();

    bool counts_ = true;  // a change is counted up rather than shown at once
    Decimal lastBonus;    // where the last count ended; the first starts from nothing
    Ref<Label> coins_, localMoneyText;
};

}  // namespace pw
