// The robot's way of playing a level. It looks at the world as it likes, and acts only through the pointer.
#include <fmt/format.h>

#include <map>

#include "app/driver/game_robot.h"
#include "engine/platform/display/screen.h"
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

constexpr int kLooks = 40;
constexpr int kTapsInVain = 4;                // after so many on one button, the next best is tried
constexpr double kSecondsBetweenLooks = 3.5;  // long enough for a chest to offer its skip button

/// The ends of the paths of the buttons that lead back to play, the best first.
constexpr std::string_view kWaysOnward[] = {
    "SkipText",  "OpenBtn",   "Countinue", "ContinueBtn", "GetBtn", "WatchBtn",    "OKBtn",   "BG/Btn",
    "closeBtn",  "maskBtn",   "CloseBtn",  "OkBtn",       "Okbtn",  "Close",       "PlayBtn", "CashOutBtn",
    "RedeemBtn", "CancelBtn", "Continue",  "Bg/Btn",      "MakBtn", "PhonotButton"};

/// How often each button has been tapped on the way.
using Taps = std::map<std::string, int>;

/// The best of the buttons that have been tried least.
std::optional<std::string> WayOnward(const std::vector<Robot::Target>& targets, Taps& taps) {
    std::optional<std::string> best;
    for (const std::string_view ending : kWaysOnward)
        for (const Robot::Target& target : targets) {
            if (!target.path.ends_with(ending) || target.path.ends_with("HowToPlayBtn")) continue;
            if (!best || taps[target.path] / kTapsInVain < taps[*best] / kTapsInVain) best = target.path;
        }
    if (best) ++taps[*best];
    return best;
}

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
        ReachTurn();
        Cross();
    }
}

void GameRobot::FinishLevel() {
    AwaitTurn();
    CrossTo(PlayerData::Intance().LevelSpwanMountainNumber);
    Wait(kLevelEndSeconds);
}

void GameRobot::OpenChest() {
    const auto gone = [this] { return !Sees(UIFormName::NewSupplyBoxForm); };
    if (RunUntil(gone, kSecondsBetweenLooks)) return;
    Tap(UIFormName::NewSupplyBoxForm, "Mask/OpenBtn");
    if (!RunUntil(gone)) throw RobotError("the chest does not pay");
}

void GameRobot::LeaveChest() {
    TapOnward([this] { return !Sees(UIFormName::NewSupplyBoxForm); });
}

void GameRobot::TapOnward(const std::function<bool()>& arrived) {
    Taps taps;
    for (int look = 0; look < kLooks; ++look) {
        if (RunUntil(arrived, kSecondsBetweenLooks)) return;
        if (const auto button = WayOnward(Targets(), taps))
            Tap(*button);
        else
            Back();
    }
    throw RobotError(fmt::format("no way on from {}", fmt::join(Screens(), ", ")));
}

void GameRobot::ReachTurn() {
    TapOnward([this] { return IsReadyToPlay(); });
}

}  // namespace pw
