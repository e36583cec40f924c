#pragma once

#include "engine/data/json.h"
#include "engine/tween/tween.h"
#include "prize/slot/slot_rules.h"
#include "ui/forms/base_form.h"
#include "ui/moves/held_prizes.h"

namespace pw {

class Label;
class LampChain;
class MountainCtrl;
class RawImage;

/// The three-reel slot machine. A spin costs one of the level's keys, here called tickets, or an
/// advertisement.
class LotteryFormcCtrl final : public BaseUIForm {
public:
    void OnOpen() override;

    /// Pays at once a spin that has been paid for.
    void OnClose() override;

    /// Asks for a spin; ignored while one runs.
    void StartBtnOnclicke();

    /// Asks for a spin that is sure to draw a tier.
    void WillBeInLogic();

    /// A spin's prize, held from the frame that takes its ticket until its reels stop.
    static const PrizeKind kSpinPrize;

    /// Draws, as a dialog's advertisement closes, the spin that it bought, with the ticket that the spin
    /// takes: the player's, or else the advertisement's. Gives the prize for the dialog to hold, null for a
    /// miss. A `sure` spin draws a tier.
    Json DrawTheSpinForAd(bool sure);

    /// Turns the reels for the spin drawn last. An advertisement can pay for a spin after the machine has
    /// gone: there are no reels to show it on.
    void ShowTheSpin();

    /// The mountain's pending pickup is granted when the form closes.
    void GetLastRewardInit(Ref<MountainCtrl> mountain);

private:
    static constexpr float time = 3;                                 // seconds that a reel turns
    static constexpr int ringNumber = 10;                            // its whole turns
    static constexpr float kReelStagger = 0.1f;                      // between the reels' starts
    static constexpr float kReelsSeconds = time + 2 * kReelStagger;  // until the last one stops

    void FindWidgets();
    void Show();
    void ShowTickets();

    void WathInvoke();  // the advertisement was watched
    void GetRewardLogic();
    Json DrawTheSpin();
    SlotOutcome GetRewarTypeConfig();
    void rawImageRun();
    Tween RunReel(Ref<RawImage> reel, float target, float delay);

    void GetReward();
    void Pay();
    void OfferSureWin();

    Ref<RawImage> rawImage1, rawImage2, rawImage3;
    Ref<Node> startBtn, Close, watch, startBtnText, AddLottery;
    Ref<Label> LotteryNumber;
    Ref<LampChain> lamps_;

    bool IsCanClicke = false;  // despite the name, true while a spin runs
    bool useWillBeIn = false;  // the next spin is a sure win
    int rewardNumber = 0;      // spins asked for since opening
    SlotOutcome rewardType = SlotOutcome::Miss;
    RewardTier rewardConfigDTO;
    float ringNumber1 = 0, ringNumber2 = 0, ringNumber3 = 0;  // the offsets that the reels run to
    Tween lastReel_;
    PrizeId prize_ = 0;  // held from the spin's start until its reels stop
    Ref<MountainCtrl> mountainCtrl;
};

}  // namespace pw
