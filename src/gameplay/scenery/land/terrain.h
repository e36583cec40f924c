#pragma once

#include "engine/world/renderers/mesh_renderer.h"

namespace pw {

/// Builds a landscape along +X and +Z from the red channel of a texture.
class CreateMountainPlane final : public Component {
public:
    static constexpr int kMostVertices = 65'535;

    MaterialPtr mat;
    int cols = 250, rows = 250;
    float uvScale = 1;
    float xz_gaps = 5;  // the distance between vertices
    float height_scale = 50;
    TexturePtr noiseTex;              // the material's "_NoiseTex" unless it is set
    bool brightnessSaturate = false;  // first lowers the texture so that its darkest texel is black
    Ref<MeshRenderer> mr;

    /// Throws without a height texture, and for a grid that is empty or too large.
    MeshPtr CreateMesh(int cs, int rs) const;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

}  // namespace pw
