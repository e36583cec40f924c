#pragma once

#include <optional>

#include "engine/base/maths/math.h"
#include "engine/scene/components/component.h"

namespace pw {

class Camera;

/// The turntable on which the reveal and the garage show a car. Its camera draws over the forms.
class CarStage final : public Component {
public:
    /// The scene's stage; none while the scene is being taken down.
    static Ref<CarStage> Find();

    /// For a form that shows cars: the stage, or none and a fault. Without it the form shows no car.
    static Ref<CarStage> Expect();

    /// Spins the car in from afar, then celebrates and runs `arrived`.
    void Reveal(int car, Action arrived);

    /// Shows the turntable high on the screen, above the garage's list.
    void OpenForGarage();

    /// Puts that car on the turntable in place of any other.
    void ShowCar(int car);

    void Hide();

private:
    struct Shot {
        Vec3 cameraPosition;
        float turntableScale;
    };

    void OnCreate() override;

    void Open(const Shot& shot);
    void KeepTurning();

    Ref<Node> CarPos;    // all that is seen
    Ref<Node> CarPrent;  // holds the turntable, and after it the car
    Ref<Camera> camera;
    Ref<Node> Effect;
    std::optional<int> shownCar_;
};

}  // namespace pw
