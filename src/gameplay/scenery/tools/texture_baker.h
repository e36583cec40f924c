#pragma once

#include "engine/graphics/material.h"
#include "engine/ui/pictures/render_texture.h"

namespace pw {

/// A developer's tool: the space key draws a material into a texture, and saves that as a JPEG file
/// under the working directory.
class BlitToTex final : public Component {
public:
    static constexpr const char* kFolder = "Assets/Textures/PerlinNoiseTex";
    static constexpr int kSide = 128;

    Ref<RenderTexture> Rt;
    MaterialPtr Mat;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

}  // namespace pw
