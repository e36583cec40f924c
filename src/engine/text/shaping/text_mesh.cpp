/*
 * Turns a layout into textured quads for a draw list and keeps them between calls. Draw rebuilds
 * the quads when density, atlas generation, paint or corner differ from the stored ones, and
 * stores the new values before it calls Add, which reads them. The layout itself is not compared,
 * so a changed layout needs Invalidate first.
 */
#include "engine/text/shaping/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lifetime/per_run.h"
#include "engine/text/shaping/glyph_atlas.h"

namespace pw {
namespace {

constexpr float kBoldGrowth = 0.02f;  // in ems
constexpr float kItalicSlant = 0.2f;

// Glyphs fall between pixels, so they are drawn from a somewhat larger picture.
constexpr float kOversampling = 1.2f;
constexpr float kStepsPerDoubling = 3;
constexpr float kLeastPixelsPerEm = 16;
constexpr float kMostPixelsPerEm = 256;
constexpr float kGrowthStep = 0.25f;  // in pixels

/// Rounds up to a ladder, so that text that grows or shrinks needs only a few sizes of picture.
float Rung(float value) {
    // There are three rungs to a doubling: 38.4 goes up to 40.3. The 0.01 keeps a value already on
    // a rung, such as 32, from being rounded up to the next.
    return std::exp2(std::ceil(std::log2(value) * kStepsPerDoubling - 0.01f) / kStepsPerDoubling);
}

}  // namespace

void TextMesh::Draw(DrawList& list, const TextLayout& layout, const TextPaint& paint, Vec2 corner,
                    float pixelsPerUnit) {
    if (layout.glyphs.empty() || !std::isnormal(pixelsPerUnit)) return;
    const float size = layout.glyphs.front().size;
    // At size 32, any `pixelsPerUnit` from about 0.84 to 1.05 gives 40.3 / 32 = 1.26, so the quads
    // are kept.
    const float density = Rung(size * pixelsPerUnit * kOversampling) / size;
    // Read before the glyphs are fetched: if the atlas starts afresh during the rebuild, the
    // stored number is out of date and the next Draw rebuilds.
    const int generation = PerRun<GlyphAtlas>().Generation();
    if (std::tie(density, generation, paint, corner) != std::tie(density_, generation_, paint_, corner_)) {
        std::tie(density_, generation_, paint_, corner_) = std::tie(density, generation, paint, corner);
        batches_.clear();
        // Each layer covers the whole text before the next begins, so no glyph's outline lies over
        // its neighbour's fill.
        for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Fill}) {
            if ((layer == Layer::Shadow && paint.shadow == Vec2()) ||
                (layer == Layer::Outline && paint.outline <= 0))
                continue;
            for (const PlacedGlyph& glyph : layout.glyphs) Add(glyph, layer, layout.scale);
        }
    }
    for (const Batch& batch : batches_) list.AddQuads(batch.page, batch.vertices);
}

void TextMesh::Add(const PlacedGlyph& glyph, Layer layer, float scale) {
    const float pixelsPerEm = std::clamp(Rung(glyph.size * density_), kLeastPixelsPerEm, kMostPixelsPerEm);
    // The shadow is widened like the outline. `glyph.size` is already shrunk, so the outline must
    // be scaled too.
    const float outline =
        layer == Layer::Fill ? 0 : std::clamp(paint_.outline * scale / glyph.size, 0.f, 0.5f);
    const float growth = (outline + (glyph.style.bold ? kBoldGrowth : 0)) * pixelsPerEm;
    // Rounding the growth lets nearly equal outlines share one picture.
    const auto picture = PerRun<GlyphAtlas>().Get(
        {glyph.font, glyph.index, pixelsPerEm, std::round(growth / kGrowthStep) * kGrowthStep});
    if (!picture.page) return;

    const float alpha = paint_.fill.a * glyph.style.color.value_or(Color()).a;
    Color color = glyph.style.color.value_or(paint_.fill).WithAlpha(alpha);
    if (layer != Layer::Fill) {
        // Fading faster than the fill, the ink behind it does not turn a fading white text grey.
        color = layer == Layer::Outline ? paint_.outlineColor : paint_.shadowColor;
        color.a *= alpha * alpha;
    }

    // Only neighbouring quads are joined, which keeps the order of the layers.
    if (batches_.empty() || batches_.back().page != picture.page) batches_.push_back({picture.page});
    const Vec2 origin = corner_ + glyph.origin + (layer == Layer::Shadow ? paint_.shadow * scale : Vec2());
    for (const Vec2& side : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        Vec2 point = picture.rect.Min() + picture.rect.Size() * side;
        // Slants about the baseline: points above it move right, those below it left.
        if (glyph.style.italic) point.x += point.y * kItalicSlant;
        const Vec2 uv = picture.uv.Min() + picture.uv.Size() * Vec2(side.x, 1 - side.y);
        batches_.back().vertices.push_back({origin + point * glyph.size, uv, color});
    }
}

}  // namespace pw
