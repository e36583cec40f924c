#pragma once

#include "menus/chest/chest_form.h"

namespace pw {

class CanvasGroup;
class Label;
class SkeletonView;

/// The chest of a supply box, in a level or on the map. Its reward flies to the cash bar as banknotes.
class NewSupplyBoxFormCtrl final : public ChestForm {
public:
    NewSupplyBoxFormCtrl();

    /// Shows the chest; call it once, right after opening the form. The chest that finishes a level
    /// comes later and is followed by the car unlock form. `onClose` runs however the form closes.
    void Init(bool finishesLevel, Action onClose = {});

    void OnOpen() override;
    void OnClose() override;

private:
    bool OpensFree() const override;
    void OnUserKnown(bool fetched) override;
    void OnUserDataFailed(Fetch fetch) override;
    void OfferAdvertisement() override;
    std::optional<WithdrawRewardDTO>& Reward() override { return withdrawRewardDTO; }
    void OnRewardFailed() override { AllowSkip(); }
    void OnRevealed(const std::string& amount) override;

    float AppearDelay() const;
    void Appear();
    void ShowChoices();
    void CheckSkip();
    void AllowSkip();
    void Skip();
    void OnChestEvent(std::string_view event);
    void FlyBanknote(int index);
    void OnBanknoteArrived(Ref<Node> note);
    void Leave();

    bool isLevelFinish = false;
    Ref<Node> skipBtn;
    Ref<CanvasGroup> maskGroup;
    Ref<SkeletonView> boxSkeletonGraphic;
    Ref<Node> boxMask, openBtn;
    Ref<Label> rewardNumText;
    std::optional<WithdrawRewardDTO> withdrawRewardDTO;
    Ref<Node> endPosGo, flyItem, moneyParEffect;
    Action closeCallback;

    bool appeared_ = false;
    bool maySkip_ = false;
    int banknotesArrived_ = 0;
};

}  // namespace pw
