#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "prize/phone/pieces.h"

namespace pw {

class PhoneLotteryItem;
class PhoneModuieCtrl;

/// The page's prize wheel: draws a tier, runs a highlight round the slots to the one that shows it, and pays.
class PhoneLottery {
public:
    explicit PhoneLottery(PhoneModuieCtrl& page);

    /// Draws, and starts the spin.
    void GetReward();

    /// One step of the highlight; true when the spin has ended.
    bool ShowChangeGoinvoke();

    float ChangeTime = 0.1f;  // seconds a step

private:
    static constexpr int Quanshu = 2;  // full rounds in every spin

    void GetRewardSuccess();
    void ShowResult();

    PhoneModuieCtrl& phoneModuieCtrl;
    std::vector<Ref<PhoneLotteryItem>> PhoneLotteryItemList;
    AudioClip myAudioClip;

    // Steps are numbered from 1 through all the spins of this page.
    int numberadd = 0;  // the next step; 0 before the first spin
    int zongvalue = 0;  // the last step of this spin

    int NowDangwei = 0, LastDangwei = 0;  // the slot values of this spin and the one before
    RewardTier tier_;
    PhonePrize RewardType = PhonePrize::None;
    int GitNumber = 0;              // pieces won
    bool getRewardSuccess = false;  // this spin has yet to pay
};

}  // namespace pw
