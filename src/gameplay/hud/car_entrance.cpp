/*
 * Brings the car onto its mountain: a new car is made, lined up on the road and driven in. The
 * functions share the car and its CarIsMove flag through PlayerData.
 */
#include "gameplay/hud/car_entrance.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "gameplay/level/mountain.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

constexpr float kRunUp = 2;
constexpr float kDriveSeconds = 1, kTurnSeconds = 0.25f;

}  // namespace

void ReplaceCar() {
    if (const Ref<Node> old = PlayerData::Intance().car) old->Destroy();
    if (const auto stop = MountainCtrl::Stop()) stop->MySpwanCar();
}

void LineCarUp() {
    const Ref<Node> car = PlayerData::Intance().car;
    const auto stop = MountainCtrl::Stop();
    if (!car || !stop) return;
    const auto previous = stop->Previous();
    car->SetActive(true);
    car->SetEuler({0, previous ? previous->Heading() : 0, 0});
    // The angle must be set first, because Forward() follows it. A car that faces along z towards
    // a stop at z 10 is put at z 8.
    car->SetPosition(stop->GetNode().Position() - car->Forward() * kRunUp);
}

Tween DriveCarIn(float waitSeconds) {
    const Ref<Node> car = PlayerData::Intance().car;
    const auto stop = MountainCtrl::Stop();
    if (!car || !stop) return {};

    PlayerData::Intance().CarIsMove = true;
    // With a wait of 1, the drive runs from 1 to 2 seconds and the turn from 1.75 to 2. Both are
    // over when the flag is cleared.
    return Sequence(car)
        .Wait(waitSeconds)
        .Append(Tweens::Move(car, stop->GetNode().Position(), kDriveSeconds))
        .Insert(waitSeconds + kDriveSeconds - kTurnSeconds,
                Tweens::Turn(car, {0, stop->Heading(), 0}, kTurnSeconds))
        .Call([] { PlayerData::Intance().CarIsMove = false; });
}

}  // namespace pw
