/*
 * Binds the close button of each help page to the virtual CloseBtnOn, so a page that overrides it
 * changes what closing does without an OnOpen of its own.
 */
#include "cashout/common/help_pages.h"

#include "cashout/common/offer.h"
#include "state/cashout/cash_out_keys.h"
#include "ui/forms/form_manager.h"

namespace pw {

PW_COMPONENT(WithdrawTipsFormCtrl);
PW_COMPONENT(DevicesTipsFormCtrl);
PW_COMPONENT(UnbindNoticeFormCtrl);
PW_COMPONENT(SurveyRulesFormCtrl);
PW_COMPONENT(AppRecommendRulesFormCtrl);

void HelpPage::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Bg/CloseBtn", &HelpPage::CloseBtnOn);
}

void DevicesTipsFormCtrl::CloseBtnOn() {
    CloseSelf();
    if (CurrentOffer().userData.unbingNotice) OpenForm(CashOutFormPath::UnbindNoticeForm);
}

}  // namespace pw
