#pragma once

#include <memory>
#include <vector>

#include "engine/world/renderers/mesh_renderer.h"

namespace pw {

/// Makes the mesh of its node heave like the sea.
class WaterWave final : public Component {
public:
    float scale = 0.5f;  // the height of a wave
    float speed = 1;
    bool isMultiply = false;  // one diagonal swell in place of two that cross

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<MeshRenderer> renderer_;
    std::shared_ptr<Mesh> mesh;  // a copy of its own, whose vertices are the present ones
    std::vector<MeshVertex> baseVertex;
};

/// Makes the texture of its node flow like a river, in small steps.
class WaterWave2 final : public Component {
public:
    float scrollSpeed = 0.15f;  // textures a second
    float maxTime = 0.06f;      // between steps

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void MoveV();
    Material& myMaterial() const { return renderer_->OwnMaterial(); }

    Ref<Renderer> renderer_;
    float goTime = 0;  // since the last step
};

}  // namespace pw
