/*
 * Plays the reveal of an unlocked car on the stage and then offers it. OnOpen hides the widgets,
 * and LockCarInit must follow to set the car and start the reveal, whose end brings up the title
 * and the main button. That button has two modes, set by SetFree: offer an advertisement, or
 * select the car and close.
 */
#include "prize/cars/new_car_reveal.h"

#include "engine/ui/pictures/image.h"
#include "prize/cars/car_collection.h"
#include "prize/cars/car_stage.h"
#include "state/sdk/sdk_names.h"
#include "ui/moves/advertisements.h"

namespace pw {
namespace {

constexpr float kGrantDelay = 0.2f;

}  // namespace

PW_COMPONENT(NewCarGetFormCtrl);

void NewCarGetFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    stage_ = CarStage::Expect();
    TitelGo = Child("BG/Title");
    ADS = Child("BG/GetBtn/textRoot/ADS");
    GetBtn = BindClick("BG/GetBtn", &NewCarGetFormCtrl::Get);
    NoThankBtn = BindClick("BG/NoThankBtn", &NewCarGetFormCtrl::CloseSelf);
    for (const Ref<Node>& widget : {TitelGo, GetBtn, NoThankBtn}) widget->SetActive(false);
}

void NewCarGetFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    if (stage_) stage_->Hide();
}

void NewCarGetFormCtrl::LockCarInit(std::string_view /*carName*/, int carId) {
    CarId = carId;
    SetFree(CarId == CarCollection::kFreeCar);
    // Without a stage no arrival would ever call ShowOffer, so the offer comes at once.
    if (stage_)
        stage_->Reveal(CarId, {this, &NewCarGetFormCtrl::ShowOffer});
    else
        ShowOffer();
}

void NewCarGetFormCtrl::ShowOffer() {
    TitelGo->SetActive(true);
    GetBtn->SetActive(true);
}

// Switches the main button's mode and picture. The refusal button shows as soon as the car has a
// price, even while it is still spinning in; a free car has none.
void NewCarGetFormCtrl::SetFree(bool free) {
    justGet = free;
    ADS->SetActive(!free);
    NoThankBtn->SetActive(!free);
    GetBtn->Get<Image>()->SetSprite(Sprite::Load(free ? "UI/Kit/button_go" : "UI/Kit/button_video"));
}

void NewCarGetFormCtrl::Get() {
    // Reached for the free car, and for an earned one on the press after its advertisement. In the
    // latter case Take merely sets a flag that is already set.
    if (justGet) {
        CarCollection::Select(CarId);
        CarCollection::Take(CarId);
        return CloseSelf();
    }
    // One offer at a time; declining allows another try.
    if (std::exchange(adPending_, true)) return;
    OfferRewardedAd(*this, eEntranceType::get_lock_car_ad,
                    {.prize = {&CarCollection::kEarnedCar, &NewCarGetFormCtrl::EarnedCar},
                     .rewarded = {&NewCarGetFormCtrl::Success, kGrantDelay},
                     .declined = Action(this, [this] { adPending_ = false; })});
}

Json NewCarGetFormCtrl::EarnedCar() { return Json::Object({{"car", CarId}}); }

// The car is taken already: the button now selects it.
void NewCarGetFormCtrl::Success() { SetFree(true); }

}  // namespace pw
