/*
 * Congratulates the player on a withdrawal, with an extra notice and a fixed card height for two
 * of the pay methods.
 */
#include "cashout/withdrawal/congratulation.h"

#include "cashout/common/screen_moves.h"
#include "engine/ui/label.h"
#include "state/cashout/cash_out_data.h"

namespace pw {

PW_COMPONENT(CongratulationFormCtrl);

void CongratulationFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    okBtn = BindClick("Bg/OkBtn", &CongratulationFormCtrl::OkBtnOn);
    // Measured before ShowNoticeOf can resize the card, so that a later call for another method
    // can return to the plain height.
    plainHeight_ = Child("Bg")->Rect().Size().y;
    ShowNoticeOf(CashOutData::Instance().UsePayType);
}

void CongratulationFormCtrl::ShowNoticeOf(PayType method) {
    constexpr float kHeightWithNotice = 420;
    const bool shown = method == PayType::EASYPAISA || method == PayType::JAZZCASH;
    const Ref<Label> noticeText = Child<Label>("Bg/Notice");
    noticeText->SetText(TextOf(CashOutText::CheckRecords));
    noticeText->GetNode().SetActive(shown);
    SetHeight(*Child("Bg"), shown ? kHeightWithNotice : plainHeight_);
}

}  // namespace pw
