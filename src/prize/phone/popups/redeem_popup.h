#pragma once

#include "prize/phone/popups/page_popup.h"

namespace pw {

/// Asks whether to redeem a complete prize. It only marks the prize: no address is taken and nothing is sent.
class PhoneEmaileCtrl final : public PhonePopup {
public:
    static void Open(PhoneModuieCtrl& page, PhonePrize prize);

private:
    void Init(PhoneModuieCtrl& page, PhonePrize prize);
    void Confirm();

    Ref<Node> CloseBtn, Btn;
    PhonePrize Type = PhonePrize::Phone;
};

}  // namespace pw
