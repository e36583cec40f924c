/*
 * Starts levels. From a home screen the in-level screen is opened anew; after a level the open one
 * is reset, and nothing is reset when there is none. No function here checks that energy is left,
 * which PlayBtnOn does through RequireEnergy before it comes here.
 */
#include "menus/curtain/way_onward.h"

#include <utility>

#include "gameplay/guide/older/guide_manager.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/play/camera_ctrl.h"
#include "gameplay/play/player_ctrl.h"
#include "menus/dialogs/energy.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"
#include "state/sdk/super_sdk.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

// Seconds until the road takes a press: a new level needs time to be built and driven into.
constexpr float kTouchAfterRebuild = 3, kTouchAtOnce = 0.1f;
constexpr int kRatingLevel = 6;

/// The level that was passed last still stands if the player went home from its end.
void ReadyTheRoad() {
    // Reading the flag also clears it, so a passed level is rebuilt once. With it set the road
    // takes a press after 3 seconds, otherwise after 0.1.
    const bool rebuild = std::exchange(PlayerData::Intance().GameSuccessClose, false);
    if (rebuild) CameraCtrl::intance()->GameEndCamera();
    PlayerCtrl::intance()->TouchEnable(rebuild ? kTouchAfterRebuild : kTouchAtOnce);
}

}  // namespace

void EnterLevelFrom(std::string_view home) {
    GuideManager::Intance().CloseGuide(GuideStep::mainUIGuide);
    SetGuideKey(GuideStep::end);
    AddEnergy(-1);
    CloseForm(home);
    const Ref<GamePlayForm> inLevel = OpenForm<GamePlayForm>(UIFormName::GamePlayForm);
    Report(APIstatEvent::click_startGame);
    // The rebuild, if one is due, is asked for before the car is set moving.
    ReadyTheRoad();
    if (inLevel) inLevel->CarMove();
}

void EnterNextLevelFrom(std::string_view form) {
    AddEnergy(-1);
    CameraCtrl::intance()->GameEndCamera();
    CloseForm(form);
    if (const auto inLevel = GamePlayForm::Current()) inLevel->GamePlayRest();
}

void GoOnToNextLevel() {
    constexpr float kTouchDelay = 1;
    CameraCtrl::intance()->GameEndCamera();
    PlayerCtrl::intance()->UpDownChangeInvoke(kTouchDelay);
    if (const auto inLevel = GamePlayForm::Current()) inLevel->GamePlayRest();
}

void AnnounceLevelCash(float amount) {
    // Zero and negative amounts send nothing.
    if (amount > 0) EventDispatcher::Dispatch(KeyName::AddMoneyShow, amount);
}

void AskForRatingIfDue() {
    // Matches level 6 exactly, so level 7 no longer asks.
    if (PlayerData::Intance().GameLevel() == kRatingLevel && *PlayerDataManger::useSuperSdk)
        SuperSdk::ShowRateDialog();
}

}  // namespace pw
