#pragma once

#include "ui/forms/base_form.h"

namespace pw {

/// A dialog that only shows what its template says.
class HelpPage : public BaseUIForm {
public:
    void OnOpen() override;

protected:
    virtual void CloseBtnOn() { CloseSelf(); }
};

/// Explains the balance and the withdrawals.
class WithdrawTipsFormCtrl final : public HelpPage {};

/// Explains how devices are bound to a payout account. A pending unbind notice follows it.
class DevicesTipsFormCtrl final : public HelpPage {
    void CloseBtnOn() override;
};

/// Tells that a device was unbound from the player's account.
class UnbindNoticeFormCtrl final : public HelpPage {};

/// Explains the surveys.
class SurveyRulesFormCtrl final : public HelpPage {};

/// Explains the recommended apps.
class AppRecommendRulesFormCtrl final : public HelpPage {};

}  // namespace pw
