#pragma once

#include <string_view>

#include "prize/phone/pieces.h"
#include "ui/forms/bindings.h"

namespace pw {

class Image;
class Label;
class PhoneModuieCtrl;
class Sprite;

/// Base of the pop-ups that lie over the phone prize page. They may outlive it.
class PhonePopup : public Widget {
protected:
    static Ref<Node> OpenOverPage(std::string_view path);

    /// Takes no more clicks, and is gone at the end of the frame.
    void Dismiss();

    Ref<PhoneModuieCtrl> page_;
};

/// Base of the two pop-ups that hold up a prize. While one is open, the back key does not close the page.
class PrizeCardPopup : public PhonePopup {
protected:
    /// Finds the widgets, locks the page's back key and plays the card's sound.
    void Present(PhoneModuieCtrl& page);

    /// `messageKey` names a text with a placeholder for the count.
    void ShowPieces(PhonePrize prize, std::string_view messageKey, int count);
    void ShowPicture(const Sprite& picture);
    void UnlockBackKey();

    Ref<Label> TiltText;   // the title
    Ref<Label> libaoText;  // what was won
    Ref<Label> tip;
    Ref<Image> rewardType;
    Ref<Node> YesButton;
};

}  // namespace pw
