/*
 * Gives the pop-ups over the phone page their common opening, closing and card display. A prize
 * card calls Present first, since the other helpers write to the widgets found there, and calls
 * UnlockBackKey before it goes.
 */
#include "prize/phone/popups/page_popup.h"

#include <fmt/format.h>

#include "engine/ui/pictures/image.h"
#include "prize/phone/page/style.h"
#include "prize/phone/phone_page.h"
#include "ui/common/phone_opener.h"
#include "ui/forms/form_paths.h"

namespace pw {

Ref<Node> PhonePopup::OpenOverPage(std::string_view path) {
    return UIBase::Instance().OpenUIFrome(path, {}, UIPathName::PhoneUIModleLayOut);
}

void PhonePopup::Dismiss() {
    // The node lives on until the frame ends, so the bindings go first to keep a second click from
    // arriving.
    UndoBindings();
    GetNode().Destroy();
}

void PrizeCardPopup::Present(PhoneModuieCtrl& page) {
    TiltText = Child<Label>("Bg/title/Text");
    libaoText = Child<Label>("Bg/libaoText");
    tip = Child<Label>("Bg/tip");
    rewardType = Child<Image>("Bg/rewardType");
    YesButton = Child("Bg/Btn");
    page_ = page;
    // Closing the card does not clear this flag; each card has to call UnlockBackKey itself.
    page.BackBtnDisable = true;
    PlayPhoneSound(GetNode(), AudioClip::Load("Musice/card"));
}

void PrizeCardPopup::ShowPieces(PhonePrize prize, std::string_view messageKey, int count) {
    ShowKeyedText(*libaoText, messageKey, fmt::format("x{}", count));
    ShowPicture(PhoneSprite(prize == PhonePrize::Earphones ? "pian5" : "pianGet"));
}

void PrizeCardPopup::ShowPicture(const Sprite& picture) {
    rewardType->SetSprite(picture);
    // The size comes from the sprite, so this has to follow SetSprite.
    rewardType->SetNativeSize();
}

void PrizeCardPopup::UnlockBackKey() {
    if (page_) page_->BackBtnDisable = false;
}

}  // namespace pw
