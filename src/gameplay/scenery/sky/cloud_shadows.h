#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/components/component.h"
#include "gameplay/scenery/sky/cloud_field.h"

namespace pw {

class Clouds;

/// Paints the shadows of its parent's clouds into a texture. A projector on its node, looking down, is
/// fitted to the layer and throws that texture on the ground.
class Shadows final : public Component, public CloudListener {
public:
    int smooth_rad = 4;  // the radius of a dab, in texels
    int resize_k = 2;    // texels to a cell
    float transparency_value = 0.5f;

    // Copies of the parent's values.
    int height = 0, width = 0;
    float clouds_scale = 0;
    std::shared_ptr<const CloudField> noise;
    float treshold = 0, shadow_density = 0, speed_k = 0, distance = 0, shadow_transparency = 0;

    TexturePtr noiseTex;
    std::vector<Color> pix;  // row by row from the bottom, which is the layer's least Z

    void SetNoise() override;
    void SetSpeed() override;
    void SetDistance() override;
    void ChangeShadow_transparency() override;

    void ApplyTexture();

    /// Darkens a disc of `pix`: by the factor `col` at its centre, and not at all at its rim.
    void Circle(int cx, int cy, int r, float col);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void FitProjector();
    Material* ProjectorMaterial() const;

    Ref<Clouds> clouds_;  // none unless it was created without a fault
};

}  // namespace pw
