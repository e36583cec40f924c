/*
 * Builds the garage's list by cloning one entry per car, and shows the selected car on the stage
 * above it. A tap on an owned car is broadcast rather than handled on the spot, so that the old
 * and the new choice both redraw. An earned car is taken through kEarnedCar; the entry afterwards
 * just reads its state again. The stage may be missing, and the list works without it.
 */
#include "prize/cars/garage.h"

#include "engine/ui/pictures/image.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "prize/cars/car_collection.h"
#include "prize/cars/car_stage.h"
#include "state/player/player_data.h"
#include "state/sdk/sdk_names.h"
#include "ui/moves/advertisements.h"

namespace pw {
namespace {

using CarCollection::State;

constexpr float kGrantDelay = 0.2f;
constexpr Color kSilhouette{0, 0, 0, 1};

std::string_view BackgroundOf(State state) {
    switch (state) {
        case State::Video: return "UI/skin_video";
        case State::Owned: return "UI/skin_owend";
        case State::Selected: return "UI/skin_selecton";
        case State::Locked: break;
    }
    return "UI/skin_lock";
}

}  // namespace

PW_COMPONENT(CarItemCtrl);
PW_COMPONENT(CarDepotFormCtrl);

void CarItemCtrl::Init(int index, Ref<CarStage> stage) {
    Index = index;
    stage_ = stage;
    carSprite = Child<Image>("carSprite");
    ItemTypeBg = Child<Image>("Bg");
    Owend = Child("Owend");
    Unlock = Child("Unlock");
    Xuanzhong = Child("Xuanzhong");
    ItemBtn = BindClick("ItemBtn", &CarItemCtrl::Choose);
    ADSBtn = BindClick("ADSBtn", &CarItemCtrl::WatchAd);
    Listen(KeyName::ShowUseCar, &CarItemCtrl::OnCarChosen);

    // The starting cars are set up here: car 0 is unlocked and taken, car 1 merely taken. Car 1
    // thus stays Locked until levels unlock it, and then turns Owned without passing through
    // Video. This must come before Show, which reads the flags.
    if (Index == 0) CarCollection::Unlock(Index);
    if (Index <= CarCollection::kFreeCar) CarCollection::Take(Index);
    carSprite->SetSprite(CarCollection::Picture(Index));
    carSprite->SetNativeSize();
    Show();
}

void CarItemCtrl::Show() {
    const State state = CarCollection::StateOf(Index);
    Unlock->SetActive(state == State::Locked);
    ADSBtn->SetActive(state == State::Video);
    Owend->SetActive(state == State::Owned);
    Xuanzhong->SetActive(state == State::Selected);
    carSprite->SetColor(state == State::Locked ? kSilhouette : Color());
    ItemTypeBg->SetSprite(Sprite::Load(BackgroundOf(state)));
    ItemTypeBg->SetNativeSize();
    // Each entry puts the selected car on the stage, not its own.
    if (stage_) stage_->ShowCar(CarCollection::Selected());
}

void CarItemCtrl::Choose() {
    // Taps on locked, video or already selected cars do nothing.
    if (CarCollection::StateOf(Index) == State::Owned) EventDispatcher::Dispatch(KeyName::ShowUseCar, Index);
}

void CarItemCtrl::OnCarChosen(const Notification& notification) {
    // Save first, then redraw: Show reads the selection back. Every listening entry saves the same
    // number, which does no harm.
    CarCollection::Select(notification.As<int>());
    Show();
}

void CarItemCtrl::WatchAd() {
    // Ignores further presses while an offer is open. Declining clears the flag; after a reward
    // the car is Owned and the button is hidden.
    if (std::exchange(adPending_, true)) return;
    OfferRewardedAd(*this, eEntranceType::car_lock_ad,
                    {.prize = {&CarCollection::kEarnedCar, &CarItemCtrl::EarnedCar},
                     .rewarded = {&CarItemCtrl::Success, kGrantDelay},
                     .declined = Action(this, [this] { adPending_ = false; })});
}

// The handler of kEarnedCar reads this same "car" key.
Json CarItemCtrl::EarnedCar() { return Json::Object({{"car", Index}}); }

void CarItemCtrl::Success() { Show(); }

void CarDepotFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    stage_ = CarStage::Expect();
    BindClick("BG/CloseBtn", &CarDepotFormCtrl::CloseSelf);
    // Places the turntable before the entries are made, since their Init already puts a car on it.
    Show();

    const Ref<Node> CarItem = Child("BG/CarItem");
    const Ref<Node> list = Child<ScrollView>("BG/ItemBg/ScrollView")->Content();
    for (int car = 0; car < PlayerData::AllCarNumber; ++car) {
        const Ref<Node> entry = CarItem->Clone(list);
        entry->SetActive(true);
        CarItemCtrlList.emplace_back(entry->Get<CarItemCtrl>())->Init(car, stage_);
    }
}

void CarDepotFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Unhooks the entries from their buttons and from the ShowUseCar event.
    for (const Ref<CarItemCtrl>& entry : CarItemCtrlList) entry->Close();
    if (stage_) stage_->Hide();
}

void CarDepotFormCtrl::Show() {
    if (stage_) stage_->OpenForGarage();
}

}  // namespace pw
