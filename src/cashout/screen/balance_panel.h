#pragma once

#include <string>

#include "ui/forms/bindings.h"

namespace pw {

class Label;

/// The card that shows the balance in coins and as money. Its template is "Prefab/AccountBalance".
class AccountBalanceCtrl final : public Widget {
public:
    /// Draws the balance, and again whenever it changes.
    void Init();
    void GuideShow();

private:
    Ref<Label> allMoney;
    Ref<Label> hadMoney;
    std::string fuhao;  // the currency symbol
};

}  // namespace pw
