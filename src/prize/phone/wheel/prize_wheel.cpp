/*
 * Runs a spin of the prize wheel from the draw to the result card. GetReward settles the outcome
 * before the highlight moves and works out the last step; the page then calls ShowChangeGoinvoke
 * step by step until it returns true. The call after the last step pays, so the pieces are
 * credited only once the highlight has stopped.
 */
#include "prize/phone/wheel/prize_wheel.h"

#include <utility>

#include "prize/phone/page/style.h"
#include "prize/phone/phone_page.h"
#include "prize/phone/popups/result_popup.h"
#include "prize/phone/wheel/wheel_rules.h"
#include "prize/phone/wheel/wheel_slot.h"
#include "state/sdk/base_sdk.h"

namespace pw {

PhoneLottery::PhoneLottery(PhoneModuieCtrl& page)
    : phoneModuieCtrl(page),
      PhoneLotteryItemList(page.Widgets().RewardItems->GetAllInTree<PhoneLotteryItem>()),
      myAudioClip(AudioClip::Load("Musice/dian")) {
    int index = 0;
    // Slots are numbered in the order the tree gives them, which has to match the order of the
    // slots in the wheel's rules.
    for (const Ref<PhoneLotteryItem>& slot : PhoneLotteryItemList) slot->Init(index++);
}

void PhoneLottery::GetReward() {
    tier_ = DrawPhonePrize();
    const WheelOutcome outcome = OutcomeOf(tier_);
    RewardType = outcome.prize;
    GitNumber = outcome.pieces;
    NowDangwei = outcome.slotValue;
    getRewardSuccess = true;

    // A later spin first completes the round in which the one before it stopped.
    const int restOfRound = numberadd == 0 ? 0 : kWheelSlots - LastDangwei;
    numberadd = zongvalue + 1;
    // A first spin to slot value 3 ends at step 0 + 16 + 3 = 19, which lights index 18 % 8 = 2. If
    // the next goes to 5, it starts at step 20, adds the 5 steps left in the round, and ends at 19
    // + 5 + 16 + 5 = 45, index 4.
    zongvalue += restOfRound + Quanshu * kWheelSlots + NowDangwei;
    LastDangwei = NowDangwei;
    // Comes last, when the step numbers and the outcome are ready for the first step.
    phoneModuieCtrl.ShowInvoke();
}

bool PhoneLottery::ShowChangeGoinvoke() {
    if (numberadd > zongvalue) {
        GetRewardSuccess();
        return true;
    }
    const int lit = (numberadd++ - 1) % kWheelSlots;
    int index = 0;
    for (const Ref<PhoneLotteryItem>& slot : PhoneLotteryItemList) slot->zhongTypeShow(index++ == lit);
    PlayPhoneSound(phoneModuieCtrl.GetNode(), myAudioClip);
    return false;
}

// The chance is spent in the frame that pays its pieces, so that no quit or kill can keep the one
// without the other.
void PhoneLottery::GetRewardSuccess() {
    // Clears the flag as it tests it, so a further step after the end cannot pay the same spin
    // twice.
    if (!std::exchange(getRewardSuccess, false)) return;
    WheelSpinsDone().Add(1);
    AddWheelChances(-1);
    if (NowDangwei == kNothingSlotValue) {
        // CreditPieces is not called for a spin without pieces, so a tier drawn for it has its day
        // limit lowered here.
        if (tier_) --tier_->dayLimit;
    } else if (RizadUdevEza::UserRewardUseLocal()) {
        CreditPieces(tier_);
    } else {
        return RecordPiecesOnServer(phoneModuieCtrl, tier_, {&phoneModuieCtrl, [this] { ShowResult(); }});
    }
    ShowResult();
}

void PhoneLottery::ShowResult() {
    // The server's answer can come after the page has closed; the spin is paid by then and only
    // the card is left out.
    if (phoneModuieCtrl.Exists())
        PhoneRewardCtrl::Open(phoneModuieCtrl, RewardType, GitNumber, PhoneRewardCtrl::Source::Spin);
}

}  // namespace pw
