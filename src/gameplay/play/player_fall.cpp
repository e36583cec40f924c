// The turn after a miss: the fall, and the car's way back.
#include "assets/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_box.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pictures/graphic.h"
#include "engine/world/renderers/mesh_renderer.h"
#include "gameplay/guide/guide_keys.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/level/game_manage.h"
#include "gameplay/level/mountain.h"
#include "gameplay/level/plank.h"
#include "gameplay/play/camera_ctrl.h"
#include "gameplay/play/player_ctrl.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr int kFirstLevelThatFails = 4;  // before it, a fallen car is simply put back
constexpr int kFallingLayer = 0;
constexpr int kStandingLayer = 5;

constexpr float kTippedPitch = 80;
constexpr float kTipSeconds = 0.3f;
constexpr float kNoseClearance = 0.8f;  // any nearer to the next mountain, the car drops without tilting
constexpr float kFallSeconds = 1;

constexpr float kRightingSeconds = 0.1f;
constexpr float kFlashSeconds = 0.2f;
constexpr int kFlashes = 4;

// Puts the car on the same point that it drives to on arrival, so the next turn starts from the
// usual place. The trigger box stays off until `CarFlashing` has finished.
void PutCarBack(Node& car, const MountainCtrl& stop) {
    const Ref<RigidBody> body = car.Get<RigidBody>();
    body->SetGravity(false);
    body->SetConstraints(Freeze::All);
    body->SetConstraints(Freeze::None);
    car.SetLayer(kStandingLayer);
    car.Get<TriggerBox>()->SetEnabled(false);
    car.SetPosition(stop.carTag->Position());
    Tweens::TurnLocal(car, stop.GetNode().LocalEuler(), kRightingSeconds);
}

}  // namespace

// Called at the end of the drop, hit or miss; a landing has set `IsSuccess` by then and leaves
// nothing to do.
void PlayerCtrl::Failure() {
    if (IsSuccess) return;
    useMountainCtrl->ChangeColor(true);
    // Keeps a late contact of the tip from counting as a landing, and refuses presses until the
    // car has stopped flashing.
    needReset = true;
    if (const Ref<Node> car = PlayerData::Intance().car) car->Get<TriggerBox>()->SetEnabled(true);
    CarMoveTge = useMountainCtrl->colliderPoint;
    failureMoveCar = true;
}

void PlayerCtrl::Fall() {
    const Ref<Node> car = PlayerData::Intance().car;
    // Without this the next physics step would find the car still at the tip and start the fall
    // again.
    failureMoveCar = false;
    car->Get<RigidBody>()->SetGravity(true);
    car->SetLayer(kFallingLayer);
    useMountainCtrl->colliderCube->SetActive(false);
    TipOver();
    AudioManager::Instance().PlayTones(AudioTones::fail);
    CallLater(&PlayerCtrl::FailFormInvoke, kFallSeconds);
}

void PlayerCtrl::TipOver() {
    const Ref<MountainCtrl> mountain = useMountainCtrl;
    const Ref<Node> car = PlayerData::Intance().car;
    // `carTou` is set by now, since `Fall` runs only after `MoveCarPoint` has returned true.
    const Vec3 nose = carTou->Position();
    // A nose 0.6 from the next mountain is within 0.8, so only the plank tips and the car drops
    // level. The same goes when there is no next mountain.
    const bool tilts = mountain->nextGo && glm::distance(nose, mountain->nextGo->Position()) > kNoseClearance;

    const float rotaY = mountain->Heading();
    // Captures by value because the tween outlives this call. The copied reference also ties it to
    // this turn's mountain, whatever `useMountainCtrl` names later.
    const auto tip = [=](float pitch) {
        mountain->plank->SetPitch(pitch);
        if (tilts && car) car->SetLocalEuler({pitch, rotaY, 0});
    };
    // Leaves the plank at zero length, hidden and back on its standing layer, ready for another
    // press on this mountain.
    const auto vanish = [=] {
        mountain->plank->Stretch(0);
        mountain->roadTransform->SetActive(false);
        mountain->roadTransform->SetLayer(kStandingLayer);
        mountain->ChangeColor(false);
    };
    mountain->roadTransform->SetLayer(kFallingLayer);
    Tweens::Value(mountain, 0.f, kTippedPitch, kTipSeconds, tip).Then(vanish);
}

// Clears the press flags, though `needReset` still refuses presses. On levels 1 to 3 the car is
// reset here at once; from level 4 the fail form opens and the reset waits for its event.
void PlayerCtrl::FailFormInvoke() {
    CancelCalls(&PlayerCtrl::FailFormInvoke);
    PlayerData& data = PlayerData::Intance();
    data.CarIsMove = false;
    isCanDown = isCanUp = false;
    if (data.GameLevel() >= kFirstLevelThatFails) {
        OpenForm(UIFormName::FailForm);
    } else {
        GameReset();
        MountainAnimLogic();
    }
}

void PlayerCtrl::MountainAnimLogic() { ResumeMountains(Resume::AheadOfCar); }

void PlayerCtrl::GameReset() {
    elongation = false;
    growth_ = {};
    if (const Ref<Node> car = PlayerData::Intance().car) PutCarBack(*car, *MountainCtrl::Stop());
    // Only the plank of a turn without a landing is stowed. Before the first press there is no
    // mountain in use, hence the null check.
    if (useMountainCtrl && !IsSuccess) useMountainCtrl->plank->Stow();

    // `exchange` also clears the flag, so the silence that `GameInit` asks for lasts for one
    // reset.
    if (std::exchange(notPlayAudio, false))
        AudioManager::Instance().StopTones(AudioTones::start);
    else
        AudioManager::Instance().PlayTones(AudioTones::start);

    PlayerSelfImage->SetEnabled(false);
    FlashingNumber = 0;
    // A reset that comes during the flashing starts the count afresh; a call left pending would
    // run a second chain beside the new one.
    CancelCalls(&PlayerCtrl::CarFlashing);
    CallLater(&PlayerCtrl::CarFlashing, kFlashSeconds);
}

void PlayerCtrl::CarFlashing() {
    const Ref<Node> car = PlayerData::Intance().car;
    ++FlashingNumber;
    // Hidden on counts 1 and 3, shown on 2 and 4, so the car ends visible after four calls 0.2 s
    // apart. An odd `kFlashes` would leave it hidden.
    if (car) car->Get<MeshRenderer>()->SetEnabled(FlashingNumber % 2 == 0);
    if (FlashingNumber < kFlashes) return CallLater(&PlayerCtrl::CarFlashing, kFlashSeconds);

    // From here the plank and the reset no longer hold back a press, and the surface is switched
    // on below.
    needReset = false;
    bridgeStart = false;
    if (car) car->Get<TriggerBox>()->SetEnabled(true);
    if (GuideKey() == GuideStep::gamePlayGuide) {
        if (const Ref<GamePlayForm> screen = GamePlayForm::Current()) screen->GuidePlay();
        isCanDown = false;
    }
    PlayerSelfImage->SetEnabled(true);
}

void PlayerCtrl::GameInit() {
    PlayerData& data = PlayerData::Intance();
    // Switched off before the camera and its point are moved, or the late-frame glide could pull
    // the camera away from its start. `Successinvoke` switches it on again at the next landing.
    CameraCtrl::intance()->SetEnabled(false);
    data.CameraMovePoint->SetPosition(data.LeveFirstMountain->Position());
    data.MainCamera->SetPosition(data.MainCamerLeveFirstPo);

    EventDispatcher::Dispatch(KeyName::MountainReset);
    // The first mountain becomes the current stop before `GameReset`, which puts the car back at
    // the stop.
    data.NowCarStopMT = data.LeveFirstMountain;
    data.NowCarStopMTId = 1;
    data.ChangePross();

    notPlayAudio = true;
    GameReset();
    GameManage::intance()->FalstCenterTwoAndThree();
}

}  // namespace pw
