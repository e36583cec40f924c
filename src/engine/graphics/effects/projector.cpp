/*
 * Lists the enabled projectors for the run and works out the matrix that takes world points into a
 * projector's beam.
 */
#include "engine/graphics/effects/projector.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {
struct ShownProjectors : std::vector<Ref<Projector>> {};
}  // namespace

PW_COMPONENT(Projector);

const std::vector<Ref<Projector>>& Projector::Shown() { return PerRun<ShownProjectors>(); }

Mat4 Projector::WorldToBeam() const {
    // A frustum is given by its extent at the near plane: near 0.1 and 60 degrees make 0.1 *
    // tan(30) = 0.058. An orthographic beam has the same extent all along.
    const float halfHeight =
        orthographic ? orthographicSize : nearPlane * std::tan(glm::radians(fieldOfView) / 2);
    const Vec2 half = halfHeight * Vec2(aspect, 1);
    const auto lens = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    // The pose is built from rotation and position alone, so the node's scale does not widen the
    // beam.
    Mat4 pose = glm::mat4_cast(GetNode().Rotation());
    pose[3] = Vec4(GetNode().Position(), 1);
    return lens(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * glm::inverse(pose);
}

void Projector::Describe(Fields& fields) {
    fields("material", material);
    fields("orthographic", orthographic);
    fields("size", orthographicSize);
    fields("fov", fieldOfView);
    fields("aspect", aspect);
    fields("near", nearPlane);
    fields("far", farPlane);
}

void Projector::OnEnable() { PerRun<ShownProjectors>().push_back(this); }

void Projector::OnDisable() { std::erase(PerRun<ShownProjectors>(), Ref<Projector>(this)); }

}  // namespace pw
