// The turn after a landing: the score, the drive across and the arrival.
#include "assets/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "gameplay/level/game_manage.h"
#include "gameplay/level/layout_rules.h"
#include "gameplay/level/mountain.h"
#include "gameplay/level/plank.h"
#include "gameplay/pickups/score_event.h"
#include "gameplay/play/camera_ctrl.h"
#include "gameplay/play/player_ctrl.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/player_data.h"
#include "state/sdk/statistics.h"
#include "ui/moves/timers.h"

namespace pw {
namespace {

constexpr int kCenterPoints = 3;
constexpr int kLandingPoints = 1;

constexpr float kCarSpeed = 4;  // units a second
constexpr float kArrivalDistance = 0.1f;
constexpr int kStopPastKeptMountains = 3;

constexpr float kDepartureDelay = 0.3f;
constexpr float kBrakeSeconds = 0.1f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kPlankFreeDelay = 0.1f;
constexpr float kNextPressDelay = 0.2f;
constexpr int kLevelEndMillis = 500;

// The raised level number is stored first and then passed on, so finishing with the counter at 3
// hands 4 to both the statistics and the cash-out data.
void GameEnd() {
    PlayerData& data = PlayerData::Intance();
    const int level = data.GameLevel() + 1;
    data.SetGameLevel(level);
    Report(APIstatEvent::pass_level, level);
    CashOutData::Instance().SetPassLevel(level);
}

}  // namespace

// Called by the plank's tip a moment after contact, while the drop is still bouncing. It scores at
// once but only schedules the drive, so the car sets off 0.3 s later.
void PlayerCtrl::Success(Ref<Node> nextGo, bool isCenter) {
    if (needReset) return;  // a moving mountain has drifted under a plank that already missed
    const Ref<MountainCtrl> landed = nextGo->Get<MountainCtrl>();
    if (landed->isMountainMove) landed->mountainMove.MountainMovePuase();
    AudioManager::Instance().PlayTones(AudioTones::success);
    needMoveGo = nextGo;
    // Must be set before the drop's tween ends, because `Failure` is called then and looks at this
    // flag.
    IsSuccess = true;
    CallLater(&PlayerCtrl::Successinvoke, kDepartureDelay);

    PlayerData::Intance().AddScore = isCenter ? kCenterPoints : kLandingPoints;
    EventDispatcher::Dispatch(KeyName::ZhongxinSetScale, isCenter);
    if (isCenter) landed->ShowRipple();
    AnnounceScore(rewardType::Not, *nextGo);
    landed->ChackHadAddScore();
}

void PlayerCtrl::Successinvoke() {
    CancelCalls(&PlayerCtrl::Successinvoke);
    PlayerData& data = PlayerData::Intance();
    const Ref<MountainCtrl> landed = needMoveGo->Get<MountainCtrl>();
    useMountainCtrl->ShakeStart(false);

    // The stop changes when the car departs, not when it arrives. `useMountainCtrl` still names
    // the mountain left behind, whose plank the car is about to cross.
    data.NowCarStopMT = needMoveGo;
    data.NowCarStopMTId = landed->ID;
    data.ChangePross();
    CarMoveTge = landed->carTag;
    // From here `OnPhysicsStep` drives the car, until `Arrive` clears the flag.
    needMoveCar = true;

    if (landed->ID == kStopPastKeptMountains) GameManage::intance()->DestroyTwoAndThree();
    CameraCtrl::intance()->CameraMoveInit(false);
    CameraCtrl::intance()->SetEnabled(true);
}

// Shared by the crossing and by the drive to the tip of a plank that missed; both set `CarMoveTge`
// beforehand. It returns true once the car is within 0.1 of the target, measured on the ground.
// Without a car it returns false, so neither `Arrive` nor `Fall` runs.
bool PlayerCtrl::MoveCarPoint() {
    PlayerData& data = PlayerData::Intance();
    if (!data.car) return false;
    data.CarIsMove = true;
    const Vec3 target = OnGround(CarMoveTge->Position());
    const Vec3 place = MoveTowards(OnGround(data.car->Position()), target, kCarSpeed * Time::Delta());

    // The plank is still bouncing when the car sets off.
    if (!carTou) carTou = data.car->Child("tou");
    // The drive decides only x and z; the height is that of the plank under the car's nose.
    const float lift = useMountainCtrl->plank->HeightUnder(carTou->Position());
    data.car->SetPosition({place.x, lift, place.z});
    return glm::distance(place, target) <= kArrivalDistance;
}

void PlayerCtrl::Arrive() {
    PlayerData& data = PlayerData::Intance();
    const Ref<MountainCtrl> stop = MountainCtrl::Stop();
    data.CarIsMove = false;
    needMoveCar = false;

    // Rolling on to the very centre lines the car up with the next plank.
    Tweens::Move(data.car, OnGround(CarMoveTge->Position()), kBrakeSeconds).OnPhysicsSteps();
    Tweens::TurnLocal(data.car, stop->GetNode().LocalEuler(), kTurnSeconds);
    // Frees `bridgeStart` after 0.1 s, ahead of the 0.2 s at which `UpDownChange` clears the press
    // flags. `IsReady` needs both.
    CallLater(&PlayerCtrl::SuccessToDo, kPlankFreeDelay);
    stop->Previous()->zhongxin->SetActive(false);

    // On the last mountain nothing here clears `isCanDown`, so `IsReady` goes on refusing presses
    // while the level ends half a second later.
    if (stop->GameType == MountainType::Last) {
        stop->ShowEffect();
        AfterMillis(kLevelEndMillis, GameEnd);
    } else {
        UpDownChangeInvoke(kNextPressDelay);
    }
    // The second reward is tried only when the first call reports that it granted nothing.
    if (!stop->GrantReward()) stop->GetLastMCtrlReward();
}

void PlayerCtrl::SuccessToDo() {
    CancelCalls(&PlayerCtrl::SuccessToDo);
    bridgeStart = false;
}

}  // namespace pw
