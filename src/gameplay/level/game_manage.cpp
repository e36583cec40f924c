/*
 * Starts each level's chain of mountains, either from nothing or onward from the last one. Both
 * ways go through BeginChain, which empties the shared lists in PlayerData, and then hand the
 * first mountain to its MountainCtrl by Init. SpwanLeve also resets the camera, while
 * SpwanNextLevel leaves it where it is and moves it on by delayed calls. What must survive from
 * the old level has to be taken out of the lists before BeginChain.
 */
#include "gameplay/level/game_manage.h"

#include "assets/audio/audio_manager.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/scene/components/fields.h"
#include "gameplay/hud/in_level_screen.h"
#include "gameplay/level/layout_rules.h"
#include "gameplay/level/mountain.h"
#include "gameplay/pickups/midway_pickups.h"
#include "gameplay/play/camera_ctrl.h"
#include "state/player/player_data.h"

namespace pw {

PW_COMPONENT(GameManage);

namespace {

constexpr float kFirstLevelDelay = 2;  // ends before the loading bar does
constexpr Vec3 kCameraAngles{30.2f, -41, 0};
constexpr int kFirstKind = 1;
constexpr int kLevelsWithoutBoxList = 3;
constexpr int kKeptMountainId = -1;

// Going on from the level before.
constexpr float kOnwardCameraDelay = 1;
constexpr float kOnwardCameraSeconds = 0.8f;

/// Forgets the last level's mountains and sizes the new one.
void BeginChain() {
    PlayerData& data = PlayerData::Intance();
    const int mountains = data.LevelMountainNumber();
    // Up to level 3 the list is left as it is. From level 4 on it is drawn for this number of
    // mountains.
    if (data.GameLevel() > kLevelsWithoutBoxList)
        data.SupplyBoxIDList = GetSupplyBoxList::Instance().GetSupplyBoxID(mountains);

    data.SpwanMountainList.clear();
    data.NowLeveMountainList.clear();
    data.ThrenOnLineCenterList.clear();
    data.TwoOnLineList.clear();
    data.nowMoveMountain = nullptr;
    data.nowScalMountain = nullptr;
    data.LeveSpwanComple = false;
    data.LevelhadSpwanRed = false;
    data.HadSpwanMountainNumber = 0;
    CenterItemMange::DestroyCenterItem();
}

}  // namespace

Ref<GameManage> GameManage::intance() { return PerRun<Ref<GameManage>>(); }

// Each kind of mountain is read at its first use, and the first level uses several at once. The loading bar
// waits long enough to read them one a frame before.
void GameManage::ReadNextKind() {
    // Counts up from kind 1, one kind a call, and stops at the first number for which nothing is
    // loaded.
    if (PlayerData::Intance().LoadMountain(++kindsRead_)) CallLater(&GameManage::ReadNextKind, 0);
}

void GameManage::Describe(Fields& fields) {
    fields("MainCamera", MainCamera);
    fields("bgClip", bgClip);
}

void GameManage::OnCreate() {
    PerRun<Ref<GameManage>>() = this;
    PlayerData::Intance().leveRoot = GetNode();
    PlayerData::Intance().MainCamera = MainCamera;
    CallLater(&GameManage::ReadNextKind, 0);
    // The loading state may build the level before this call comes due.
    CallLater(&GameManage::SpwanLeve, kFirstLevelDelay);
}

void GameManage::SpwanLeve() {
    // Drops the delayed call from OnCreate, which would otherwise tear down and rebuild a level
    // that was already built early.
    CancelCalls(&GameManage::SpwanLeve);
    PlayerData& data = PlayerData::Intance();
    GetNode().DestroyChildren();
    data.CameraMovePoint = nullptr;
    MainCamera->SetPosition(kCameraStart);
    MainCamera->SetLocalEuler(kCameraAngles);

    BeginChain();
    const Ref<Node> first = data.LoadMountain(kFirstKind)->Clone(GetNode());
    first->Child("chufa")->SetActive(true);
    first->Get<MountainCtrl>()->Init(nullptr, nullptr);

    data.LeveFirstMountain = first;
    // Taken after the camera was put back, so it holds the start position and not where the last
    // level ended.
    data.MainCamerLeveFirstPo = MainCamera->Position();
    // The boxes may have changed in BeginChain, and the screen may be closed.
    if (const Ref<GamePlayForm> screen = GamePlayForm::Current()) screen->ShowProssType();
}

void GameManage::SpwanNextLevel() {
    PlayerData& data = PlayerData::Intance();
    // The chain needs at least three mountains here. The references are copied out because
    // BeginChain clears this list.
    const auto newest = data.SpwanMountainList.rbegin();
    const Ref<Node> first = newest[0];
    twoGo = newest[1];
    three = newest[2];
    // Takes the two out of the numbering, which starts again at 1 with the new first mountain.
    for (const Ref<Node>& kept : {twoGo, three}) kept->Get<MountainCtrl>()->ID = kKeptMountainId;
    if (const Ref<Node> background = GetNode().Find("LvBgRoot")) background->Destroy();

    BeginChain();
    // The mountain may have been caught while rising or dipping, and the new level starts from its
    // height at rest.
    first->SetPosition(OnGround(first->Position()));
    data.LeveFirstMountain = data.NowCarStopMT = first;
    // The car already stands on this mountain, so the new level begins at stop 1, for which
    // LevelFill gives an empty bar.
    data.NowCarStopMTId = 1;
    data.ChangePross();
    first->Get<MountainCtrl>()->Init(first, nullptr);
    CallLater(&GameManage::CameraMove, kOnwardCameraDelay);
}

void GameManage::CameraMove() {
    CameraCtrl::intance()->CameraMoveInit(true);
    AudioManager::Instance().PlayTones(AudioTones::start);
    // The position is recorded 0.8 seconds after the move begins, 1.8 seconds after
    // SpwanNextLevel.
    CallLater(&GameManage::fowardPlay, kOnwardCameraSeconds);
}

void GameManage::fowardPlay() { PlayerData::Intance().MainCamerLeveFirstPo = MainCamera->Position(); }

void GameManage::DestroyTwoAndThree() {
    // Both are null until SpwanNextLevel has run once.
    for (const Ref<Node>& kept : {twoGo, three})
        if (kept) kept->Destroy();
}

void GameManage::FalstCenterTwoAndThree() {
    for (const Ref<Node>& kept : {twoGo, three})
        if (kept) kept->Get<MountainCtrl>()->zhongxin->SetActive(false);
}

}  // namespace pw
