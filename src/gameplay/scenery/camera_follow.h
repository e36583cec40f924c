#pragma once

#include "engine/scene/node.h"

namespace pw {

/// Eases the node named "Main Camera" towards a place above and behind a target, whenever it is asked to.
class BaseCameraFollow : public Component {
public:
    void SetTarget(Ref<Node> vTarget);

    bool ActiveCamera() const { return acviteCamera; }
    void SetActiveCamera(bool active) { acviteCamera = active; }

    Ref<Node> MainCameraTrans() const { return cameraTranform; }

    /// One frame's step.
    void cameraFollow();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<Node> cameraTranform, targetTranform;
    Vec3 offsetPos{0};
    int smoothing = 4;  // the share of the way covered in a second, at the present pace
    bool acviteCamera = false;
};

}  // namespace pw
