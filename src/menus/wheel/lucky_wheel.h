#pragma once

#include <vector>

#include "engine/data/json.h"
#include "menus/wheel/wheel_rules.h"
#include "ui/forms/base_form.h"

namespace pw {

class Label;
class LampChain;

/// The lucky wheel. The day's first spin is free; later ones cost gold or, failing that, an advertisement.
class WheelFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void FindWidgets();
    void DadyHadGo();  // the daily reset
    void ShowTips();   // the first visit's intro
    void ShowBtn();
    void ShowGold();

    void GoldeBtnOn();
    void ADSBtnOn();
    Json AdSpin();  // the spin that an advertisement buys
    void Leave();

    Json DrawTheSpin();  // what the spin pays, and where the wheel stops
    void Turn();
    wheelRewardType GetRewardType();
    bool TakeCashTier();
    void rewardSuccess();

    Ref<Node> rotaRoot, GoldeBtn, ADSBtn, CloseBtn;
    Ref<Label> goldeText, ADSText;
    Ref<Label> gold_;
    Ref<LampChain> lamps_;
    std::vector<Ref<Node>> thankMarks_;

    int needGold = 0;
    wheelRewardType outcome_ = wheelRewardType::thank;
    float needAddMoney = 0;
    float turn_ = 0;  // degrees, to where the spin stops
    int prize_ = 0;   // the held prize of the spin that turns
    bool isWheeling = false;
    bool isBtning = false;  // from a tap on either spin button until its prize
    int introTimer_ = 0;
};

}  // namespace pw
