/*
 * Drives the turntable, its camera and the car model for the forms that show cars. Reveal and
 * OpenForGarage both go through Open, which first stops whatever still moves and then frames the
 * shot; both end in the endless turn of KeepTurning. The model stays loaded between openings, and
 * ShowCar replaces it when another number is asked for.
 */
#include "prize/cars/car_stage.h"

#include <fmt/format.h>

#include "engine/base/faults.h"
#include "engine/content/templates.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "gameplay/math/math_helper.h"

namespace pw {
namespace {

constexpr std::string_view kTag = "CarDepotGo";
constexpr Vec3 kCameraAngles{30.3f, 130.8f, 0};
constexpr Vec3 kEntrance{6.12f, -2.95f, -5.1f};
// 610 is one full turn of 360 degrees plus the 250 of kBestSide, so the spin ends just where
// KeepTurning takes over. Change the two together, or the car jumps on arrival.
constexpr Vec3 kRevealSpin{0, 610, 0};
constexpr float kRevealSeconds = 1;
constexpr Vec3 kBestSide{0, 250, 0};  // where the reveal's spin ends
constexpr float kSecondsPerTurn = 14;

}  // namespace

PW_COMPONENT(CarStage);

Ref<CarStage> CarStage::Find() {
    const Ref<Node> CarDepotRoot = Scene::Current().FindTagged(kTag);
    return CarDepotRoot ? CarDepotRoot->Get<CarStage>() : nullptr;
}

Ref<CarStage> CarStage::Expect() {
    Ref<CarStage> stage = Find();
    if (!stage) Faults::Report("path", fmt::format("the scene has no car stage tagged {}", kTag));
    return stage;
}

void CarStage::OnCreate() {
    CarPos = Child("Pos");
    CarPrent = Child("Pos/CarPrent");
    camera = Child<Camera>("Pos/Camera");
    Effect = Child("Pos/Camera/Effect");
}

void CarStage::Reveal(int car, Action arrived) {
    Open({.cameraPosition = {-2.73f, 2.15f, 2.34f}, .turntableScale = 1.42f});
    ShowCar(car);
    CarPrent->SetLocalPosition(kEntrance);
    CarPrent->SetLocalEuler(Vec3(0));
    // Spin and move share one duration, so the car stops spinning as it reaches the centre. The
    // move's end alone starts what follows.
    Tweens::SpinLocal(CarPrent, kRevealSpin, kRevealSeconds).Linear();
    Tweens::MoveLocal(CarPrent, Vec3(0), kRevealSeconds).Linear().Then({this, [this, arrived] {
                                                                            Effect->SetActive(true);
                                                                            KeepTurning();
                                                                            arrived();
                                                                        }});
}

void CarStage::OpenForGarage() {
    Open({.cameraPosition = {-5.03f, 1.87f, 4.34f}, .turntableScale = 1.6f});
    CarPrent->SetLocalPosition(Vec3(0));
    KeepTurning();
}

void CarStage::Open(const Shot& shot) {
    // Hide kills the running tweens first; an earlier endless turn would otherwise go on against
    // the new placement.
    Hide();
    CarPos->SetActive(true);
    camera->GetNode().SetLocalPosition(shot.cameraPosition);
    camera->GetNode().SetLocalEuler(kCameraAngles);
    CarPrent->SetLocalScale(shot.turntableScale);
}

void CarStage::KeepTurning() {
    CarPrent->SetLocalEuler(kBestSide);
    // From 250 to 610 degrees is one whole turn, so each loop starts in the pose in which the last
    // one ended.
    Tweens::SpinLocal(CarPrent, kBestSide + Vec3(0, 360, 0), kSecondsPerTurn).Linear().Loops();
}

void CarStage::ShowCar(int car) {
    // Asking again for the same car costs nothing, which lets the garage's entries call this on
    // every redraw.
    if (std::exchange(shownCar_, car) == car) return;
    // Child 0 is the turntable itself and stays.
    for (int index = 1; index < CarPrent->ChildCount(); ++index) CarPrent->ChildAt(index).Destroy();
    if (const Ref<Node> model = Templates::Instantiate(fmt::format("CarPrefab/{}", car), CarPrent))
        MathHelper::SetLayer(*model, "post", false);
}

void CarStage::Hide() {
    Tweens::KillOn(CarPrent);
    CarPos->SetActive(false);
    Effect->SetActive(false);
}

}  // namespace pw
