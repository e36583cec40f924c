#pragma once

#include <vector>

#include "engine/world/renderers/mesh_renderer.h"

namespace pw {

/// A model that bends with some nodes, its bones. As it is created, each vertex is tied to the nearest.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    Mat4 PoseOf(const Node& bone) const;

    std::vector<Ref<Node>> bones_;
    MeshPtr atRest_;
    std::vector<size_t> boneOfVertex_;
    std::vector<Mat4> restInverses_, poses_;
};

}  // namespace pw
