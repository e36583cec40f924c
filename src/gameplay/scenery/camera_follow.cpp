/*
 * Moves a camera node part of the way towards a target's position plus an offset on each call of
 * cameraFollow. OnCreate finds the camera and SetTarget supplies the target. Nothing moves until
 * both are there and the component is switched on.
 */
#include "gameplay/scenery/camera_follow.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/scene/scene.h"

namespace pw {
namespace {
const Vec3 kAboveAndBehind(0, 8, -4);
}  // namespace

PW_COMPONENT(BaseCameraFollow);

void BaseCameraFollow::SetTarget(Ref<Node> vTarget) {
    targetTranform = vTarget;
    if (cameraTranform && targetTranform) offsetPos = kAboveAndBehind;
}

void BaseCameraFollow::cameraFollow() {
    if (!targetTranform || !cameraTranform || !acviteCamera) return;
    // At a smoothing of 4, a frame of 0.02 s covers 0.08 of the gap. The clamp keeps a frame
    // longer than a quarter of a second from overshooting.
    const float share = std::clamp(Time::Delta() * smoothing, 0.f, 1.f);
    cameraTranform->SetPosition(
        glm::mix(cameraTranform->Position(), targetTranform->Position() + offsetPos, share));
}

void BaseCameraFollow::Describe(Fields& fields) {
    fields("targetTranform", targetTranform);
    fields("offsetPos", offsetPos);
    fields("smoothing", smoothing);
    fields("acviteCamera", acviteCamera);
}

void BaseCameraFollow::OnCreate() { cameraTranform = Scene::Current().Find("Main Camera"); }

}  // namespace pw
