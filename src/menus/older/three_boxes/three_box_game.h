#pragma once

#include "menus/older/three_boxes/shuffled_box.h"
#include "ui/common/tip_form.h"

namespace pw {

class MountainCtrl;

/// The three-box game. The prize is decided when the form opens: whichever box is picked holds it.
class SupplyBoxFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    /// The reward that this mountain has noted is handed to the level when the form closes.
    void GetLastRewardInit(Ref<MountainCtrl> mountain);

    void PlayBoxAni();

    /// Shows the open and close buttons, unless an opening is under way.
    void BtnFT();

    /// Grants and shows the prize.
    void GetRewarSuccess();

    BoxPrize RewardType = BoxPrize::Energy;

private:
    void GetRwartType();
    void OpenBtnOnclicke();
    void Shuffle();
    void HoldThePrize();

    void ShowOffer(bool shown);
    void ShowResult(bool shown);
    void ShowPrize(int textId, int amount);

    Ref<Node> CloseBtn, OpenBtn, PhonotButton, textImage, ClaimBtn;
    Ref<BoxListCtrl> boxListCtrl;
    Ref<MountainCtrl> mountainCtrl;
    bool btnOnclicking = false;  // an opening is under way
    int prize_ = 0;              // held from the advertisement until the pick shows it
};

/// Explains the three-box game.
class SupplyBoxTipFormCtrl final : public TipForm {
public:
    SupplyBoxTipFormCtrl() : TipForm("BG/OkBtn") {}
};

}  // namespace pw
