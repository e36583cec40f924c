/*
 * Counts the passed level towards the next car, animates the gain and then lets the player go on
 * or home. ShowProgress saves the gain before any animation runs; OnFilled brings the buttons, and
 * after a short pause Settle makes them react and opens the guide or the new car's reveal. Once a
 * way out is taken, leaving_ blocks further taps. Both ways end in AnnounceMoney.
 */
#include "prize/cars/unlock_progress.h"

#include <fmt/format.h>

#include "assets/audio/audio_manager.h"
#include "assets/texts/res_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "gameplay/play/player_ctrl.h"
#include "menus/curtain/way_home.h"
#include "menus/curtain/way_onward.h"
#include "menus/dialogs/energy.h"
#include "menus/map/node_rewards.h"
#include "prize/cars/car_collection.h"
#include "prize/cars/new_car_reveal.h"
#include "state/player/player_data.h"
#include "state/sdk/sdk_names.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/curtain_switch.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr int kPercentText = 184;
constexpr float kFillSeconds = 0.7f;
constexpr int kSettleMillis = 500;
constexpr int kFirstLevelWithHome = 5;
constexpr float kTouchDelay = 1;
constexpr Vec2 kUpperButton{0, -351}, kLowerButton{0, -510};

/// Whether the map has something new: itself, or a prize ticket that was passed and not collected.
bool MapHasNews(int level) {
    // Tickets lie on levels 7, 10, 13 and so on. At level 11 the loop looks at 7 and 10; at level
    // 7 it looks at none, because that ticket is not yet passed.
    constexpr int kFirstMapLevel = 4, kFirstTicket = 7, kTicketEvery = 3;
    for (int node = kFirstTicket; node < level; node += kTicketEvery)
        if (!NodeRewardTaken(node).Get()) return true;
    return level == kFirstMapLevel;
}

void GuideHomeOnce() {
    const Stored<int> guided("GudieMainForm");
    if (PlayerData::Intance().GameLevel() <= PlayerData::GudieMainFormLeve || guided.Get() != 0) return;
    // Saved before the guide opens, so it is not shown a second time even if the game ends while
    // it is up.
    guided.Set(1);
    OpenForm(UIFormName::GuideMainForm);
}

}  // namespace

PW_COMPONENT(CarLockFormCtrl);

void CarLockFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    ProssTipsText = Child<Label>("Mask/Bg/ProssTipsText");
    SpritePross = Child<Image>("Mask/Bg/Sprite/SpritePross");
    ContinueBtn = BindClick("Mask/Bg/ContinueBtn", &CarLockFormCtrl::Continue);
    HomeBtn = BindClick("Mask/Bg/HomeBtn", &CarLockFormCtrl::GoHome);
    CloseOtherRefillers();

    needLockCarNum = CarCollection::CarBeingUnlocked();
    // The coloured picture lies below and the grey one above; lowering the fill of the grey
    // uncovers the colour.
    Child<Image>("Mask/Bg/Sprite")->SetSprite(CarCollection::Picture(needLockCarNum));
    SpritePross->SetSprite(CarCollection::GreyPicture(needLockCarNum));
    HomeBtn->Child("tip")->SetActive(MapHasNews(PlayerData::Intance().GameLevel()));
    ShowProgress();
}

void CarLockFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Cards left over from this level are not carried into the next.
    PlayerData::Intance().SetRaffleCardNumber(0);
    if (const auto plank = PlayerCtrl::intance()) plank->UpDownChangeInvoke(kTouchDelay);
    AskForRatingIfDue();
}

void CarLockFormCtrl::AddStrengthCallbacke() { AddEnergy(kRefillEnergy); }

void CarLockFormCtrl::ShowProgress() {
    percentFormat_ = ResManager::GetFernhollowStringById(kPercentText, ProssTipsText);
    // Must come before Advance: the last car remains the current one after it is unlocked, and
    // would go on counting past 100. Here the picture is fully coloured and the buttons react at
    // once.
    if (CarCollection::AllUnlocked()) {
        SpritePross->SetFill(0);
        ShowPercent(CarCollection::kFullProgress);
        btnOnclick = true;
        return;
    }
    // Hidden until OnFilled, so the player cannot leave in the middle of the count.
    ContinueBtn->SetActive(false);
    HomeBtn->SetActive(false);

    // This saves the new points; what follows is display. For a step from 40 to 60, the text
    // counts from 40% to 60%, the bar grows from 0.4 to 0.6, and the grey shrinks from 1 to 0.4.
    const CarCollection::Step step = CarCollection::Advance(needLockCarNum);
    unlockedNow_ = step.Unlocks();
    ShowPercent(step.from);
    AudioManager::Instance().PlayTones(AudioTones::unlock, 1, true);
    Tweens::Count(this, step.from, step.to, kFillSeconds, {this, &CarLockFormCtrl::ShowPercent});
    SpritePross->SetFill(1);
    Tweens::Fill(SpritePross, 1 - static_cast<float>(step.to) / CarCollection::kFullProgress, kFillSeconds)
        .Then({this, &CarLockFormCtrl::OnFilled});
}

void CarLockFormCtrl::ShowPercent(int percent) {
    ProssTipsText->SetText(FormatText(percentFormat_, fmt::format("{}%", percent)));
    Child<Image>("Mask/Bg/Bar/Fill")->SetFill(static_cast<float>(percent) / CarCollection::kFullProgress);
}

void CarLockFormCtrl::OnFilled() {
    AudioManager::Instance().StopTones(AudioTones::unlock);
    Child("Mask/Bg/Sparks")->SetActive(true);

    const bool offersHome = PlayerData::Intance().GameLevel() >= kFirstLevelWithHome;
    HomeBtn->Rect().SetAnchoredPosition(kUpperButton);
    HomeBtn->SetActive(offersHome);
    // Continue moves up into the empty place when the home button is not offered, which is the
    // case below level 5.
    ContinueBtn->Rect().SetAnchoredPosition(offersHome ? kLowerButton : kUpperButton);
    ContinueBtn->SetActive(true);
    AfterMillis(kSettleMillis, {this, &CarLockFormCtrl::Settle});
}

void CarLockFormCtrl::Settle() {
    // The timer may fire after the form has closed.
    if (!IsOpen()) return;
    btnOnclick = true;
    // The guide leads away from here, so a new car must lie over it, to be dealt with first.
    GuideHomeOnce();
    if (!unlockedNow_) return;
    if (const auto reveal = OpenForm<NewCarGetFormCtrl>(UIFormName::NewCarGetForm))
        reveal->LockCarInit(CarCollection::UnlockKey(needLockCarNum), needLockCarNum);
}

void CarLockFormCtrl::Continue() {
    // The order matters: an ignored tap must not ask for energy, and a failed energy check must
    // not set leaving_, or the buttons would stay dead.
    if (!TakesTaps() || !RequireEnergy()) return;
    leaving_ = true;
    // Up to this level the player goes on without an interstitial.
    if (PlayerData::Intance().GameLevel() <= PlayerData::ShowInterAdLevel) return Succese();
    OfferInterstitial(*this, eEntranceType::box_continue_ad, {&CarLockFormCtrl::Succese});
}

void CarLockFormCtrl::Succese() { SwitchBehindCurtain({this, &CarLockFormCtrl::StartNextLevel}); }

// Runs behind the curtain that Succese draws, so the change of level is not seen.
void CarLockFormCtrl::StartNextLevel() {
    EnterNextLevelFrom(UIFormName::CarLockForm);
    AnnounceMoney();
}

void CarLockFormCtrl::GoHome() {
    if (!TakesTaps()) return;
    leaving_ = true;
    GoHomeAfterLevel({UIFormName::CarLockForm}, {this, &CarLockFormCtrl::AnnounceMoney});
}

void CarLockFormCtrl::AnnounceMoney() { AnnounceLevelCash(needAddMoney); }

}  // namespace pw
