#pragma once

#include "engine/base/maths/math.h"
#include "engine/scene/components/component.h"

namespace pw {

/// Where the level builder puts the camera, and where the tutorial brings it back to.
inline constexpr Vec3 kCameraStart{11.11f, 13.33f, -10.43f};

/// Glides the main camera after a point that lies between the car's mountain and the next.
class CameraCtrl final : public Component {
public:
    static Ref<CameraCtrl> intance();

    /// Moves the follow point on. With `canMove` the camera follows even on the first mountain.
    void CameraMoveInit(bool canMove);

    /// Ends the finished level and builds the next.
    void GameEndCamera();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    float speed = 0.8f;  // the share of the way that it closes in a second
    bool CanFollow = false;
    bool nextLevelMove = false;
    Vec3 distance{0};  // from the follow point to the camera
    Vec3 playerPoint{0};
};

}  // namespace pw
