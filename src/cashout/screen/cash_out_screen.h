#pragma once

#include "ui/forms/base_form.h"

namespace pw {

/// The cash-out screen: the balance, the payout methods, the tiers and the withdraw button.
class NewCashOutFormCtrl final : public BaseUIForm {
public:
    void SetNeedShowCashoutGuide(bool need) { needShowGuide = need; }

    /// Set by the opener before the tiers arrive, to have the one-time guide run.
    bool needShowGuide = false;
};

}  // namespace pw
