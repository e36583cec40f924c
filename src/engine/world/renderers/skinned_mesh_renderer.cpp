/*
 * Bends a mesh by rebuilding it from its rest form when a bone has moved against this node. Each
 * new mesh goes through SetMesh(), and its new pointer makes the base class bake again.
 */
#include "engine/world/renderers/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("bones", bones_);
}

Mat4 SkinnedMeshRenderer::PoseOf(const Node& bone) const {
    return glm::inverse(GetNode().WorldMatrix()) * bone.WorldMatrix();
}

void SkinnedMeshRenderer::OnCreate() {
    MeshRenderer::OnCreate();
    // With poses_ left empty, OnLateFrame() finds no movement and never reads atRest_.
    if (bones_.empty() || !GetMesh()) return;
    atRest_ = GetMesh();
    for (const Ref<Node>& bone : bones_)
        restInverses_.push_back(glm::inverse(poses_.emplace_back(PoseOf(*bone))));
    for (const MeshVertex& vertex : atRest_->vertices) {
        const auto distance = [&](const Mat4& pose) { return glm::distance(Vec3(pose[3]), vertex.position); };
        boneOfVertex_.push_back(std::ranges::min_element(poses_, {}, distance) - poses_.begin());
    }
}

void SkinnedMeshRenderer::OnLateFrame() {
    bool moved = false;
    for (size_t i = 0; i < poses_.size(); ++i) {
        // A bone that is gone keeps its last pose.
        const Mat4 pose = bones_[i] ? PoseOf(*bones_[i]) : poses_[i];
        moved |= std::exchange(poses_[i], pose) != pose;
    }
    if (!moved) return;

    // Starting from the rest form keeps bends from adding up over the frames.
    auto bent = std::make_shared<Mesh>(*atRest_);
    for (size_t i = 0; i < bent->vertices.size(); ++i) {
        // Undoes the rest pose, then applies the present one; an unmoved bone gives the identity.
        const Mat4 bend = poses_[boneOfVertex_[i]] * restInverses_[boneOfVertex_[i]];
        MeshVertex& vertex = bent->vertices[i];
        vertex.position = TransformPoint(bend, vertex.position);
        vertex.normal = glm::mat3(bend) * vertex.normal;
    }
    SetMesh(std::move(bent));
}

}  // namespace pw
