/*
 * Eases the camera towards a follow point that is kept in the player data. `CameraMoveInit` moves
 * that point, and each late frame then closes a share of the remaining gap.
 */
#include "gameplay/play/camera_ctrl.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"
#include "gameplay/level/game_manage.h"
#include "gameplay/level/layout_rules.h"
#include "gameplay/level/mountain.h"
#include "state/player/player_data.h"

namespace pw {

PW_COMPONENT(CameraCtrl);

namespace {

/// Where the camera would come to rest while the follow point is where it began.
constexpr Vec3 kRestPosition{11.5f, 13.33f, -13};
constexpr float kPointMoveSeconds = 1;

constexpr size_t kMountainsKeptToTheEnd = 3;  // the level builder clears those with the rest

}  // namespace

Ref<CameraCtrl> CameraCtrl::intance() { return PerRun<Ref<CameraCtrl>>(); }
void CameraCtrl::Describe(Fields& fields) { fields("speed", speed); }
void CameraCtrl::OnCreate() { PerRun<Ref<CameraCtrl>>() = this; }

void CameraCtrl::OnLateFrame() {
    const PlayerData& data = PlayerData::Intance();
    if (data.CameraMovePoint) {
        playerPoint = data.CameraMovePoint->Position();
        // `exchange` hands back the old flag, so the offset is measured once, on the first frame
        // that has a point, and kept from then on.
        if (!std::exchange(CanFollow, true)) distance = kRestPosition - playerPoint;
    }
    if (!nextLevelMove && !(CanFollow && data.NowCarStopMTId > 1)) return;

    Node& camera = GetNode();
    // Capped at 1 so that a very long frame ends on the goal and not beyond it. At speed 0.8 a
    // frame of 0.02 s closes 1.6% of the gap.
    const float share = std::min(Time::Delta() * speed, 1.f);
    camera.SetPosition(glm::mix(camera.Position(), playerPoint + distance, share));
}

void CameraCtrl::CameraMoveInit(bool canMove) {
    nextLevelMove = canMove;
    const Ref<Node> point = PlayerData::Intance().CameraMovePoint;
    const Ref<MountainCtrl> stop = MountainCtrl::Stop();
    playerPoint = stop->GetNode().Position();
    if (stop->nextGo) playerPoint = (playerPoint + OnGround(stop->nextGo->Position())) / 2.f;

    // On mountain 2 the point jumps; the camera still glides, as it only ever closes a share of
    // the gap.
    if (stop->nextGo && stop->ID == 2)
        point->SetPosition(playerPoint);
    else
        Tweens::Move(point, playerPoint, kPointMoveSeconds);
}

void CameraCtrl::GameEndCamera() {
    PlayerData& data = PlayerData::Intance();
    data.NowCarStopMTId = 1;
    const std::vector<Ref<Node>>& mountains = data.SpwanMountainList;
    // Adding on the left keeps the unsigned size from wrapping: with two mountains, 0 + 3 < 2 is
    // simply false. With eight, indices 0 to 4 are destroyed.
    for (size_t index = 0; index + kMountainsKeptToTheEnd < mountains.size(); ++index)
        if (mountains[index]) mountains[index]->Destroy();
    GameManage::intance()->SpwanLeve();
}

}  // namespace pw
