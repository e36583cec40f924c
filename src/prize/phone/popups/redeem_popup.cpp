/*
 * Runs the redeem question from opening to answer: the close button only dismisses it, while the
 * other stores the Redeemed state and calls back into the page.
 */
#include "prize/phone/popups/redeem_popup.h"

#include "prize/phone/phone_page.h"
#include "ui/forms/form_paths.h"

namespace pw {

PW_COMPONENT(PhoneEmaileCtrl);

void PhoneEmaileCtrl::Open(PhoneModuieCtrl& page, PhonePrize prize) {
    OpenOverPage(UIPathName::PhoneEmaile)->Get<PhoneEmaileCtrl>()->Init(page, prize);
}

void PhoneEmaileCtrl::Init(PhoneModuieCtrl& page, PhonePrize prize) {
    page_ = page;
    Type = prize;
    CloseBtn = BindClick("Mask/Bg/CloseBtn", [this] { Dismiss(); });
    Btn = BindClick("Mask/Bg/Btn", &PhoneEmaileCtrl::Confirm);
    // Each picture is switched by its own test, so None would hide both.
    Child("Mask/Bg/Phone")->SetActive(Type == PhonePrize::Phone);
    Child("Mask/Bg/Earphones")->SetActive(Type == PhonePrize::Earphones);
}

// Type and page_ can still be read after Dismiss, because the node is destroyed only at the end of
// the frame. The state is stored even if the page is gone, and before the page is called.
void PhoneEmaileCtrl::Confirm() {
    Dismiss();
    SetRedeemState(Type, RedeemState::Redeemed);
    if (page_) page_->phoneModuleLogic->showArewdJindu();
}

}  // namespace pw
