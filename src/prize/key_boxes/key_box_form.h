#pragma once

#include <array>
#include <vector>

#include "engine/data/json.h"
#include "prize/key_boxes/key_box.h"
#include "ui/common/tip_form.h"

namespace pw {

class FloatBalanceBar;
class Image;
class Label;

/// Nine boxes and three keys to open them with. An advertisement gives two more.
class KeyBoxOpenFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    void MonyChange();

    /// Shows the keys in hand or, without any, the buttons.
    void ShowKeySpriteType();

    /// Blocks the buttons until the box that is being opened has paid.
    void BtnCanTouch();

    /// Where in the world a reward of that kind flies to.
    Vec3 FlightTarget(boxRewardType kind) const;

private:
    void ShowBalances();
    void GoldChange();
    void CreateBoxes();

    void ADSBtnOnclicke();
    Json KeysForAd();
    void ShowNewKeys();
    void NoBtnOnclicke();
    void ChangeBtnType() { btnNotCanTouch = false; }

    Ref<Label> GoldText;
    Ref<FloatBalanceBar> RedeemBtn;
    Ref<Node> GoldeflyStart, monyFly;  // where gold and cash fly to
    std::array<Ref<Image>, 3> KeySpritList;
    Ref<Node> ADSBtn, NoBtn;
    std::vector<Ref<KeyBoxItem>> KeyBoxItemList;
    bool btnNotCanTouch = false;
};

/// Explains the key boxes.
class KeyBoxTipFormCtr final : public TipForm {
public:
    KeyBoxTipFormCtr() : TipForm("Mask/Bg/OKBtn") {}
};

}  // namespace pw
