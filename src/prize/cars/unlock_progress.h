#pragma once

#include <string>

#include "ui/forms/base_form.h"

namespace pw {

class Image;
class Label;

/// The last screen of a passed level: the next car gains colour, and the player goes on or home.
class CarLockFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    /// Adds the energy of a refill. Nothing calls it: the energy dialog pays its refill itself.
    void AddStrengthCallbacke();

    /// Cash that the opener wants announced once this form has gone.
    float needAddMoney = 0;

private:
    void ShowProgress();
    void ShowPercent(int percent);
    void OnFilled();
    void Settle();

    void Continue();
    void Succese();
    void StartNextLevel();
    void GoHome();
    void AnnounceMoney();
    bool TakesTaps() const { return btnOnclick && !leaving_; }

    Ref<Label> ProssTipsText;  // the percentage
    Ref<Image> SpritePross;    // the grey over the part still locked
    Ref<Node> ContinueBtn, HomeBtn;
    bool btnOnclick = false;  // the buttons react
    int needLockCarNum = 1;   // the car being unlocked
    bool unlockedNow_ = false;
    bool leaving_ = false;
    std::string percentFormat_;
};

}  // namespace pw
