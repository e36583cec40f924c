/*
 * Paints a layer of clouds as overlapping dark dabs and hands the picture to a projector. OnCreate
 * sizes the texture from the parent Clouds and fits the projector; after that the parent's
 * messages drive everything. SetNoise repaints the picture, while SetDistance and
 * ChangeShadow_transparency only adjust the projector's material, so drifting needs no repainting.
 */
#include "gameplay/scenery/sky/cloud_shadows.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/log.h"
#include "engine/graphics/effects/projector.h"
#include "engine/scene/components/fields.h"
#include "gameplay/scenery/sky/clouds.h"

namespace pw {
namespace {

constexpr float kOvercast = 0.75f;  // the density from which shadows reach the edge of the layer
constexpr int kLargestRadius = 64;

float LerpClamped(float from, float to, float t) { return std::lerp(from, to, std::clamp(t, 0.f, 1.f)); }

}  // namespace

PW_COMPONENT(Shadows);

void Shadows::SetNoise() {
    if (!clouds_ || !clouds_->noise) return;
    noise = clouds_->noise;
    treshold = clouds_->treshold;
    shadow_density = clouds_->density;
    ApplyTexture();
}

void Shadows::SetSpeed() {
    if (clouds_) speed_k = clouds_->speed_k;
}

void Shadows::SetDistance() {
    if (!clouds_) return;
    distance = clouds_->distance_covered;
    // Turns world units into a share of the texture: 640 units of a layer 20 x 128 = 2560 long
    // give 0.25. The texture repeats, so the shift can run through the whole layer.
    if (Material* material = ProjectorMaterial()) material->offset.y = distance / (clouds_scale * height);
}

void Shadows::ChangeShadow_transparency() {
    if (!clouds_) return;
    shadow_transparency = clouds_->transparency_extra;
    if (Material* material = ProjectorMaterial())
        material->numbers["_Transparency"] = shadow_transparency + transparency_value;
}

void Shadows::ApplyTexture() {
    if (!clouds_) return;
    // Steps of half a radius make neighbouring dabs overlap. The minimum of 1 keeps the loops
    // moving when the radius is 1.
    const int columns = noiseTex->Width(), rows = noiseTex->Height(), step = std::max(smooth_rad / 2, 1);
    const bool overcast = shadow_density >= kOvercast;
    if (overcast) Log::Info("__");
    // A margin of one radius keeps dabs off the border, which stays clear unless the layer is
    // overcast.
    const int margin = overcast ? 0 : smooth_rad;
    // A density of 1 gives 0.5, a density of 0.5 gives 2.5. The lower the contrast, the more of
    // the thinner cells cast a shadow too.
    const float contrast = LerpClamped(0.5f, 4.5f, 1 - shadow_density);

    // Circle multiplies what is already there, so the last picture has to be wiped first.
    std::ranges::fill(pix, Color());
    for (int cy = margin; cy < rows - margin; cy += step)
        for (int cx = margin; cx < columns - margin; cx += step) {
            // The integer division maps texels back to cells: at a resize_k of 2, texels 6 and 7
            // both read cell 3.
            const float clearness = 1 - (*noise)(cx / resize_k, cy / resize_k);
            // At a density of 0.5, a cell of 0.9 gives 0.1 x 2.5 = 0.25 and a factor of 0.625; a
            // cell of 0.6 reaches 1 and darkens nothing.
            Circle(cx, cy, smooth_rad, LerpClamped(0.5f, 1, clearness * contrast));
        }
    // SetPixel gets the rows in reverse, as pix begins with the bottom one.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) noiseTex->SetPixel(x, rows - 1 - y, pix[y * columns + x]);
}

void Shadows::Circle(int cx, int cy, int r, float col) {
    if (!clouds_) return;
    const int columns = noiseTex->Width(), rows = noiseTex->Height();
    // The bounds are cut to the texture because in an overcast layer dabs reach over its edge.
    for (int y = std::max(cy - r, 0); y < std::min(cy + r, rows); ++y)
        for (int x = std::max(cx - r, 0); x < std::min(cx + r, columns); ++x) {
            const int squared = (cy - y) * (cy - y) + (cx - x) * (cx - x);
            if (squared >= r * r) continue;
            Color& texel = pix[y * columns + x];
            // With a radius of 4 and col = 0.5, a texel 2 away from the centre is multiplied by
            // 0.75. Red alone is read, as the channels are kept equal.
            const float grey = texel.r * std::lerp(col, 1.f, std::sqrt(float(squared)) / r);
            texel = {grey, grey, grey};
        }
}

void Shadows::Describe(Fields& fields) {
    fields("smooth_rad", smooth_rad);
    fields("resize_k", resize_k);
    fields("transparency_value", transparency_value);
}

void Shadows::OnCreate() {
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Clouds> clouds = parent ? parent->Get<Clouds>() : nullptr;
    if (!clouds) throw std::invalid_argument("cloud shadows need Clouds on their parent");
    // ApplyTexture divides by resize_k, and Circle by the radius, so neither may be 0.
    if (smooth_rad < 1 || smooth_rad > kLargestRadius || resize_k < 1 || resize_k > Texture::kLargestSide)
        throw std::invalid_argument("smooth_rad or resize_k of the cloud shadows is out of range");

    height = clouds->height;
    width = clouds->width;
    clouds_scale = clouds->clouds_scale;
    noise = std::make_shared<CloudField>(width, height);
    noiseTex = Texture::Create(width * resize_k, height * resize_k);
    noiseTex->Fill({});
    noiseTex->SetWrap(TextureWrap::Repeat);
    pix.resize(noiseTex->Texels().size());
    // Set only after the texture and pix exist. The painting and message methods return early
    // without it, so a failed creation leaves them idle.
    clouds_ = clouds;
    FitProjector();
}

void Shadows::FitProjector() {
    const Ref<Projector> projector = GetNode().Get<Projector>();
    if (!projector || !projector->material) return;
    projector->orthographic = true;
    // Half the layer's length, as an orthographic size is measured from the centre: 20 x 128 / 2 =
    // 1280.
    projector->orthographicSize = clouds_scale * height / 2;
    projector->aspect = float(width) / height;
    // A copy, since another layer may use the same file.
    projector->material = std::make_shared<Material>(*projector->material);
    projector->material->texture = noiseTex;
}

Material* Shadows::ProjectorMaterial() const {
    const Projector* projector = GetNode().Query<Projector>();
    return projector ? projector->material.get() : nullptr;
}

}  // namespace pw
