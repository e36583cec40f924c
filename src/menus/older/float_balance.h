#pragma once

#include <string>
#include <string_view>

#include "engine/scene/components/component.h"

namespace pw {

class Label;

/// Such as "12.50"; a half goes up.
std::string TwoDecimals(double amount);

/// What an amount of the older balance is worth, such as "$ 0.13". `format` takes the currency's symbol
/// and the number.
std::string InMoney(float amount, std::string_view format = "{0} {1}");

void AddToFloatBalance(float amount);

/// Shows the older balance, `PlayerData::Mony`, on the kit's cash bar. It changes only when told, as its
/// screens hold a gain back until the icons have landed.
class FloatBalanceBar final : public Component {
public:
    void ShowAmount();
    void CountFrom(float amount);
    void CountFromShown();

    /// The line "≈ $ 0.13" under the bar; `format` is that of `InMoney`.
    void ShowLocalMoney(std::string_view format = "≈ {0} {1}");

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string amountPath_ = "Image/Text";
    Ref<Label> moneyText, localMoneyText;
};

}  // namespace pw
