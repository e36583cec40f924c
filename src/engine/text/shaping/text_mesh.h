#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/text/shaping/text_layout.h"

namespace pw {

/// How laid-out text is coloured. Lengths are canvas units, and shrink with the text.
struct TextPaint {
    Color fill;
    float outline = 0;
    Color outlineColor;
    Vec2 shadow;  // its offset; none when zero
    Color shadowColor;

    bool operator==(const TextPaint&) const = default;
};

/// The quads of a laid-out text, kept until it changes or is shown at a clearly different scale.
class TextMesh {
public:
    void Invalidate() { density_ = 0; }

    /// Draws with the box's bottom left at `corner`, with glyphs sharp at that many pixels to the unit.
    void Draw(DrawList& list, const TextLayout& layout, const TextPaint& paint, Vec2 corner,
              float pixelsPerUnit);

private:
    enum class Layer { Shadow, Outline, Fill };

    struct Batch {
        TexturePtr page;
        std::vector<DrawVertex> vertices;
    };

    void Add(const PlacedGlyph& glyph, Layer layer, float scale);

    std::vector<Batch> batches_;
    TextPaint paint_;
    Vec2 corner_;
    float density_ = 0;
    int generation_ = 0;
};

}  // namespace pw
