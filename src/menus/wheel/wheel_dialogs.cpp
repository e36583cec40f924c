/*
 * Shows the messages around the lucky wheel: the intro, the notice that the day's advertisement
 * spins are used up, and the result with or without a prize. Each form binds its button on
 * opening, and most just close on it, while the intro first flies a picture to its landing place.
 * The prize dialog gets its content separately, through Init, once it is open.
 */
#include "menus/wheel/wheel_dialogs.h"

#include "assets/audio/audio_manager.h"
#include "assets/texts/res_manager.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/cashout/cash_out_data.h"

namespace pw {
namespace {

constexpr int kEnergyWonText = 238;
constexpr float kFlightSeconds = 0.5f, kLandedScale = 0.4f;

// Takes hundredths and works in decimals, so 250 becomes 2.50 after the currency symbol.
std::string CashText(float coins) {
    return CashOutData::Instance().CurrencySymbol() + (Decimal::FromFloat(coins) * 0.01_dec).ToFixed(2);
}

}  // namespace

PW_COMPONENT(FirstEndWheelFormCtrl);
PW_COMPONENT(WheelADSMaxTipFormCtrl);
PW_COMPONENT(GetWheelRewadFormCtrl);
PW_COMPONENT(GetThankWheelRewadFormCtrl);

void FirstEndWheelFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Mask/Bg/OkBtn", &FirstEndWheelFormCtrl::FlyToWheel);
}

void FirstEndWheelFormCtrl::FlyToWheel() {
    const Ref<Node> phone = Child("Mask/Bg/Phone"), landing = Child("Mask/Bg/FlyPos");
    // The picture must leave the mask before the mask is hidden, or it would vanish with it.
    phone->SetParent(GetNode());
    phone->SetLocalScale(1);
    Child("Mask")->SetActive(false);
    Tweens::Scale(phone, kLandedScale, kFlightSeconds);
    Tweens::TurnLocal(phone, landing->LocalEuler(), kFlightSeconds);
    // The three tweens last equally long, so closing at the end of the move lets the shrinking and
    // turning finish too.
    Tweens::Move(phone, landing->Position(), kFlightSeconds).Linear().Then({this, &BaseUIForm::CloseSelf});
}

void WheelADSMaxTipFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Mask/Bg/OkBtn", &BaseUIForm::CloseSelf);
}

void GetWheelRewadFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Mask/OkBtn", &BaseUIForm::CloseSelf);
    AudioManager::Instance().PlayEffect(AudioClip::Load("Effects/prize"));
}

void GetWheelRewadFormCtrl::Init(int rewardType, float paypal) {
    ShowImage(static_cast<wheelRewardType>(rewardType), paypal);
}

// Energy decides first: a prize that gives some shows its amount and the life picture. Anything
// else gets the cash picture, with a sum for cash and an empty text otherwise.
void GetWheelRewadFormCtrl::ShowImage(wheelRewardType prize, float coins) {
    const bool cash = prize == wheelRewardType::payPal;
    const int energy = WheelRules::EnergyOf(prize);

    const Ref<Label> tip = Child<Label>("Mask/tipText");
    if (energy > 0)
        tip->SetText(FormatText(ResManager::GetFernhollowStringById(kEnergyWonText, tip), energy));
    else
        tip->SetText(cash ? CashText(coins) : "");
    Child("Mask/PlayMoney")->SetActive(cash);

    const Ref<Image> picture = Child<Image>("Mask/rewardType");
    picture->SetSprite(Sprite::Load(energy > 0 ? "UI/wheel_life" : "UI/wheel_paypal"));
    picture->SetNativeSize();
}

void GetThankWheelRewadFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Mask/OkBtn", &BaseUIForm::CloseSelf);
    AudioManager::Instance().PlayEffect(AudioClip::Load("Effects/no_prize"));
}

}  // namespace pw
