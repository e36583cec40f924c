/*
 * Stores the screen handed to Init and finds the button among its children.
 */
#include "cashout/store/withdraw_button_root.h"

namespace pw {

PW_COMPONENT(CashOutBtnRootCtrl);

void CashOutBtnRootCtrl::Init(Ref<pw::NewCashOutFormCtrl> newCashOutFormCtrl) {
    NewCashOutFormCtrl = newCashOutFormCtrl;
    CashOutBtn = Child("CashOutBtn");
}

}  // namespace pw
