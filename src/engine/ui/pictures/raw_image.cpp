/*
 * Draws a part of a texture, splitting it into one quad for each repeat when the uv rectangle goes
 * beyond the texture.
 */
#include "engine/ui/pictures/raw_image.h"

#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
    // The absolute value lets a mirrored part count too: half the width of a 256 texel texture
    // gives 128.
    if (const TexturePtr& texture = GetTexture())
        GetNode().Rect().SetSize(texture->Size() * glm::abs(uv_.Size()));
}

void RawImage::Draw(DrawList& list) {
    constexpr float kMostRepeats = 64;
    const auto add = [&](const Rect& area, const Rect& uv) {
        // Turns a uv measured from the bottom into one from the top: y 0 with height 0.25 becomes
        // 0.75.
        list.AddQuad(GetTexture(), area, {uv.x, 1 - uv.y - uv.height, uv.width, uv.height}, GetColor());
    };
    const Rect area = Area();
    if (uv_.Empty() || uv_.width > kMostRepeats || uv_.height > kMostRepeats) return add(area, uv_);

    // One quad for each repeat lets the texture stay in the shared atlas.
    const Vec2 start = glm::fract(uv_.Min()), perRepeat = area.Size() / uv_.Size();
    // In units of whole textures: a start of 0.5 and a width of 1 span 0.5 to 1.5, drawn as two
    // half quads.
    const Rect window = Rect::Between(start, start + uv_.Size());
    for (float y = 0; y < window.Max().y; ++y)
        for (float x = 0; x < window.Max().x; ++x) {
            const Rect part = window.Intersection({x, y, 1, 1});
            add(Rect::Between(area.Min() + (part.Min() - start) * perRepeat,
                              area.Min() + (part.Max() - start) * perRepeat),
                {part.x - x, part.y - y, part.width, part.height});
        }
}

void ParseField(std::string_view text, RawImage::Picture& picture) {
    // Clears a texture set by code, which GetTexture would prefer to the sprite.
    picture = {};
    ParseField(text, picture.sprite);
}

// A strip can be large, and a run without a window may never draw it.
void RawImage::OnEnable() {
    Graphic::OnEnable();
    if (Graphics::DrawsIntoWindow()) picture_.sprite.Prepare();
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", picture_);
    fields("uv", uv_);
}

}  // namespace pw
