#pragma once

#include "menus/wheel/wheel_rules.h"
#include "ui/forms/base_form.h"

namespace pw {

/// Greets the first visit to the lucky wheel; its picture then flies to its place on the wheel.
class FirstEndWheelFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;

private:
    void FlyToWheel();
};

/// Says that the day's advertisement spins are used up.
class WheelADSMaxTipFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
};

/// Shows the cash or energy that the wheel has paid.
class GetWheelRewadFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;

    /// `rewardType` is the number of a `wheelRewardType`, and `paypal` the cash in coins.
    void Init(int rewardType, float paypal);

private:
    void ShowImage(wheelRewardType prize, float coins);
};

/// Consoles for a spin that paid nothing.
class GetThankWheelRewadFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
};

}  // namespace pw
