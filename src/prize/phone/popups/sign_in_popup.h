#pragma once

#include "prize/phone/popups/page_popup.h"

namespace pw {

/// Offers today's sign-in pieces. Claiming them is the only way to close it.
class PhoneSignCtrl final : public PrizeCardPopup {
public:
    static void Open(PhoneModuieCtrl& page);

    /// Shows the tier that `DailySignIn::IsDue` chose.
    void Init(PhoneModuieCtrl& page);

private:
    void Claim();
    void CompleteClaim();

    RewardTier tier_;
    bool UserRewardRecordTimeOut = false;  // the server's record of the claim is pending
};

}  // namespace pw
