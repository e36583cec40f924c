// The first half of a turn: from the press until the plank lies.
#include "gameplay/play/player_ctrl.h"

#include "core/events/event_dispatcher.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pictures/graphic.h"
#include "gameplay/guide/guide_keys.h"
#include "gameplay/guide/older/guide_steps.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/level/mountain.h"
#include "gameplay/level/plank.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {

PW_COMPONENT(PlayerCtrl);

namespace {

constexpr float kCorrectionSeconds = 0.35f;
constexpr float kDropSeconds = 1;

/// The in-level screen, on the level where it may show the finger guide.
Ref<GamePlayForm> FirstLevelScreen() {
    return PlayerData::Intance().IsFirstLevel() ? GamePlayForm::Current() : nullptr;
}

Ref<GamePlayForm> GuidingScreen() {
    const Ref<GamePlayForm> screen = FirstLevelScreen();
    return screen && GuideKey() != GuideStep::end ? screen : nullptr;
}

/// A dialog over the home screen takes that screen's input away, and need not cover the touch surface itself.
bool IsHiddenByHomeScreen() {
    const Ref<CUIForm> home = GetForm(UIFormName::MainForm);
    // No home screen, or one that takes presses for its play button, leaves the level open to
    // touches.
    return home && !home->GetNode().Query<StartsOnPress>();
}

void StartFromHomeScreen() {
    const Ref<CUIForm> home = GetForm(UIFormName::OlderMainForm);
    if (auto* starter = home ? home->GetNode().Query<StartsOnPress>() : nullptr)
        starter->PlayButtonOnclicke();
}

}  // namespace

Ref<PlayerCtrl> PlayerCtrl::intance() { return PerRun<Ref<PlayerCtrl>>(); }

void PlayerCtrl::OnCreate() {
    PerRun<Ref<PlayerCtrl>>() = this;
    // `OnDestroy` removes both listeners again with the same arguments, so a destroyed surface is
    // not called.
    EventDispatcher::AddMessageListener(KeyName::GameReset, {this, &PlayerCtrl::GameReset});
    EventDispatcher::AddMessageListener(KeyName::GameInit, {this, &PlayerCtrl::GameInit});
    PlayerSelfImage = GetNode().Get<Graphic>();
    TouchDisable();
}

void PlayerCtrl::OnDestroy() {
    EventDispatcher::RemoveMessageListener(KeyName::GameReset, {this, &PlayerCtrl::GameReset});
    EventDispatcher::RemoveMessageListener(KeyName::GameInit, {this, &PlayerCtrl::GameInit});
}

// One turn gets one of the two drives: `Success` sets `IsSuccess`, which stops `Failure`, and
// `Failure` sets `needReset`, which stops `Success`.
void PlayerCtrl::OnPhysicsStep() {
    if (elongation) Grow();
    if (needMoveCar && MoveCarPoint()) Arrive();
    if (failureMoveCar && MoveCarPoint()) Fall();
}

void PlayerCtrl::TouchEnable(float time) { CallLater(&PlayerCtrl::SelImageTrueInvoke, time); }

void PlayerCtrl::SelImageTrueInvoke() {
    CancelCalls(&PlayerCtrl::SelImageTrueInvoke);
    PlayerSelfImage->SetEnabled(true);
}

void PlayerCtrl::TouchDisable() { PlayerSelfImage->SetEnabled(false); }

void PlayerCtrl::UpDownChangeInvoke(float time) { CallLater(&PlayerCtrl::UpDownChange, time); }

// Clearing both flags is what opens a new turn, as `Press` needs the first to be false and
// `Release` the second.
void PlayerCtrl::UpDownChange() {
    CancelCalls(&PlayerCtrl::UpDownChange);
    isCanDown = isCanUp = false;
}

bool PlayerCtrl::IsReady() const {
    const PlayerData& data = PlayerData::Intance();
    const Ref<MountainCtrl> stop = MountainCtrl::Stop();
    // The flags overlap to cover the whole turn: `isCanDown` from the press, `bridgeStart` from
    // the release until the plank is free, `needReset` from a miss until the flashing ends.
    // `CarIsMove` is already set at the press, before the car moves.
    const bool inTurn = isCanDown || bridgeStart || needReset || data.CarIsMove;
    return !inTurn && data.LeveSpwanComple && stop && stop->nextGo && !IsHiddenByHomeScreen();
}

void PlayerCtrl::Press(const PointerEvent* eventData) {
    PlayerData& data = PlayerData::Intance();
    if (!IsReady()) return;
    isCanDown = true;
    data.IsPointerDown = true;

    if (data.car) data.car->Child("jiantou")->SetActive(false);
    if (const Ref<GamePlayForm> screen = GuidingScreen(); screen && eventData)
        screen->SetPointP(eventData->position);
    // The press that works the home screen's play button also goes on to start the plank.
    StartFromHomeScreen();
    StartPlank();
}

void PlayerCtrl::StartPlank() {
    PlayerData::Intance().CarIsMove = true;
    // Kept for the whole turn, because the current stop moves on as soon as the car departs.
    useMountainCtrl = MountainCtrl::Stop();
    elongation = true;
    pressTime_ = Time::Now();
    // Taken together with the time, so that `SettleGrowth` can compare the physics steps that
    // passed with the steps that were grown.
    pressStep_ = Time::PhysicsStepCount();

    // Shaped before it is switched on, so that it does not show with an earlier length.
    ShapePlank();
    useMountainCtrl->ChangeColor(false);
    useMountainCtrl->roadTransform->SetActive(true);
}

void PlayerCtrl::Grow() {
    ++growth_.steps;
    ShapePlank();
    if (gamePlayGuideStep* step = PlayerData::Intance().gamePlayGuideStep)
        step->OnFixedUpdat(growth_.length());
    else if (const Ref<GamePlayForm> screen = GuidingScreen())
        screen->OnFixedUpdat(growth_.length());
}

void PlayerCtrl::ShapePlank() { useMountainCtrl->plank->Shape(growth_.length(), growth_.rodKuai()); }

void PlayerCtrl::Release() {
    PlayerData& data = PlayerData::Intance();
    // Ignores a release that had no press, and a second release in the same turn.
    if (!isCanDown || isCanUp) return;
    isCanUp = true;
    data.IsPointerDown = false;

    // On the first level growth may have been switched off during the hold. The plank then stays
    // up and the screen is told of the raised finger instead.
    if (elongation || data.GameLevel() > 1) {
        SettleGrowth();
        LetGo(true);
    } else if (const Ref<GamePlayForm> screen = GamePlayForm::Current()) {
        screen->GuideUpFinger();
    }
}

// Presses and releases arrive with frames, so equal holds span a step more or less, depending on the frame
// rate and the moment of the press. The plank gets the steps that the hold's duration is worth.
void PlayerCtrl::SettleGrowth() {
    // If growth was switched off for a while, the hold's duration would be worth too much. With 50
    // steps passed but only 30 grown, the 30 are kept.
    const bool grewThroughout = Time::PhysicsStepCount() - pressStep_ == growth_.steps;
    if (!grewThroughout) return;
    // With steps of 0.02 s, a hold of 0.61 s is 30.5 steps and becomes 31, whether 30 or 31 had
    // been counted.
    growth_.steps = StepsOfHold(Time::Now() - pressTime_);
    ShapePlank();
}

void PlayerCtrl::GuideFirstUp() { LetGo(false); }

void PlayerCtrl::LetGo(bool correctLength) {
    if (const Ref<GamePlayForm> screen = FirstLevelScreen()) screen->SetPointPUp();
    bridgeStart = true;
    elongation = false;
    // Cleared before the drop, or a landing from the turn before would make `Failure` overlook a
    // miss.
    IsSuccess = false;
    if (correctLength) RoadFix();
    roadTransformRota();
    // Comes last because `RoadFix` still reads the length. The next plank then starts from
    // nothing.
    growth_ = {};
}

void PlayerCtrl::RoadFix() {
    const Ref<GamePlayForm> screen = GamePlayForm::Current();
    if (!screen) return;
    const float length = growth_.length();
    // With an ideal of 0.8 and `far` out of reach, a plank of 0.55 is 0.25 short. That lies
    // between 0.17, which lands anyway, and 0.3, which is not helped, so it becomes 0.55 + 0.35 *
    // 0.25 = 0.6375. A plank that is slightly too long is pulled back the same way.
    const float corrected = CorrectedLength(length, screen->SimulateClick(), screen->LengthOfThree());
    if (corrected == length) return;
    Plank* plank = useMountainCtrl->plank.Get();
    // Runs alongside the drop and takes 0.35 s of its one second, so the length is settled well
    // before `Failure` is called.
    Tweens::Value(plank, length, corrected, kCorrectionSeconds, {plank, &Plank::Stretch}).OnPhysicsSteps();
}

void PlayerCtrl::roadTransformRota() {
    if (const Ref<MountainCtrl> next = useMountainCtrl->Next()) {
        if (next->isMountainMove) next->mountainMove.MountainMovePuase();
        if (next->isMountainScal) next->mountainScale.PauseScal();
    }
    Plank* plank = useMountainCtrl->plank.Get();
    plank->Carry(useMountainCtrl->colliderCube);
    Tweens::Value(plank, Plank::kUpright, 0.f, kDropSeconds, {plank, &Plank::SetPitch})
        .Eased(Ease::OutBounce)
        .OnPhysicsSteps()
        .Then({this, &PlayerCtrl::Failure});
}

}  // namespace pw
