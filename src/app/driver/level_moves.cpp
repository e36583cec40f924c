// The robot's way of playing a level. It looks at the world as it likes, and acts only through the pointer.
#include "app/driver/game_robot.h"
#include "engine/platform/screen.h"
#include "engine/ui/events/event_system.h"
#include "gameplay/level/mountain.h"
#include "gameplay/play/plank_rules.h"
#include "gameplay/play/player_ctrl.h"
#include "state/player/player_data.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr float kFarTooShort = 0.04f;
constexpr double kLevelEndSeconds = 0.6;

Vec2 MiddleOfWindow() { return Vec2(Screen::Size()) / 2.f; }

}  // namespace

bool GameRobot::IsReadyToPlay() {
    Boot();
    const Ref<PlayerCtrl> player = PlayerCtrl::intance();
    return player->IsReady() && EventSystem::HitTop(MiddleOfWindow()).node == player->GetNode();
}

void GameRobot::AwaitTurn() {
    if (!RunUntil([this] { return IsReadyToPlay(); })) throw RobotError("the level takes no press");
}

void GameRobot::Hold(double seconds) {
    AwaitTurn();
    Press(MiddleOfWindow());
    Wait(seconds);
    Release();
    RunFrames(1);
}

void GameRobot::DropPlank(float length) { Hold(HoldFor(length)); }

void GameRobot::AwaitCar() {
    if (!RunUntil([] { return !PlayerData::Intance().CarIsMove; })) throw RobotError("the car never rests");
}

void GameRobot::Cross(float off) {
    AwaitTurn();
    const Ref<MountainCtrl> from = MountainCtrl::Stop();

    // The next mountain may move, so the plank is watched as it grows.
    Press(MiddleOfWindow());
    RunFrames(1);
    const auto longEnough = [&] {
        return from->roadTransform->LocalScale().z + spawnSpeed / 2 >= from->LengthToNext() + off;
    };
    const bool reached = RunUntil(longEnough);
    Release();
    RunFrames(1);
    AwaitCar();
    if (!reached || MountainCtrl::Stop() == from) throw RobotError("the plank did not land");
}

void GameRobot::Miss() {
    DropPlank(kFarTooShort);
    AwaitCar();
}

void GameRobot::CrossTo(int mountain) {
    AwaitTurn();
    while (PlayerData::Intance().NowCarStopMTId < mountain) {
        LeaveChest();
        Cross();
    }
}

void GameRobot::FinishLevel() {
    AwaitTurn();
    CrossTo(PlayerData::Intance().LevelSpwanMountainNumber);
    Wait(kLevelEndSeconds);
}

void GameRobot::LeaveChest() {
    const auto isOpen = [this] { return Sees(UIFormName::NewSupplyBoxForm); };
    if (!isOpen()) return;

    // The way out if it is on offer, else the chest itself; then whatever follows the reveal.
    const auto tapOn = [&] {
        std::vector<Target> targets = Targets();
        std::erase_if(targets,
                      [](const Target& t) { return !t.path.starts_with(UIFormName::NewSupplyBoxForm); });
        if (targets.empty()) return;
        const auto skip =
            std::ranges::find_if(targets, [](const Target& t) { return t.path.ends_with("SkipText"); });
        Tap((skip == targets.end() ? targets.front() : *skip).path);
    };
    constexpr int kLooks = 12;
    constexpr double kSecondsBetweenLooks = 3.5;
    for (int look = 0; look < kLooks; ++look) {
        if (RunUntil([&] { return !isOpen(); }, kSecondsBetweenLooks)) return;
        tapOn();
    }
    throw RobotError("the chest cannot be left");
}

}  // namespace pw
