/*
 * Shows the sign-in tier that is due and claims it when the button is pressed. Claim either
 * credits the pieces locally or records them on the server, and both ways end in CompleteClaim,
 * which marks the day, closes the card and tells the page.
 */
#include "prize/phone/popups/sign_in_popup.h"

#include <utility>

#include "prize/phone/page/style.h"
#include "prize/phone/phone_page.h"
#include "prize/phone/tasks/sign_in.h"
#include "state/player/phone_data.h"
#include "state/sdk/base_sdk.h"
#include "ui/forms/form_paths.h"

namespace pw {

PW_COMPONENT(PhoneSignCtrl);

void PhoneSignCtrl::Open(PhoneModuieCtrl& page) {
    OpenOverPage(UIPathName::PhoneSign)->Get<PhoneSignCtrl>()->Init(page);
}

void PhoneSignCtrl::Init(PhoneModuieCtrl& page) {
    Present(page);
    BindClick(YesButton, &PhoneSignCtrl::Claim);
    // The day on offer is the one after those claimed: with two claimed, the title says 3.
    ShowKeyedText(*TiltText, "phone_checkin_pop", DailySignIn::DaysClaimed() + 1);
    ShowKeyedText(*tip, "phone_checkin_pop_tips");

    // Has to be set by DailySignIn::IsDue beforehand, since the tier is read without a null check.
    tier_ = PhoneModuieData::Instance().PhoneSignRewardConfigDTO;
    if (tier_->giftFragment > 0)
        ShowPieces(PhonePrize::Earphones, "phone_checkin_pop_airpod", tier_->giftFragment);
    else if (tier_->phoneFragment > 0)
        ShowPieces(PhonePrize::Phone, "phone_checkin_pop_iphone", tier_->phoneFragment);
}

void PhoneSignCtrl::Claim() {
    UnlockBackKey();
    if (RizadUdevEza::UserRewardUseLocal()) {
        CreditPieces(tier_);
        CompleteClaim();
    } else if (!std::exchange(UserRewardRecordTimeOut, true)) {
        // The flag lets only the first press start a record, as the card stays open until the
        // reply or the time-out.
        RecordPiecesOnServer(*this, tier_, {this, &PhoneSignCtrl::CompleteClaim});
    }
}

void PhoneSignCtrl::CompleteClaim() {
    // Comes first so that the day counts even if the card or the page has gone while the server
    // was asked.
    DailySignIn::MarkClaimed();
    if (Exists()) Dismiss();
    if (page_) page_->PhoneSignCallBacke();
}

}  // namespace pw
