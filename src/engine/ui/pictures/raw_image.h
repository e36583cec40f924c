#pragma once

#include "engine/graphics/pictures/sprite.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {

/// A part of a texture, or without one a plain colour, over its node's rectangle.
class RawImage : public Graphic {
public:
    /// A template's picture is decoded when it is first asked for, as a sprite's is.
    const TexturePtr& GetTexture() const {
        return picture_.texture ? picture_.texture : picture_.sprite.GetTexture();
    }
    void SetTexture(TexturePtr texture) { picture_ = {{}, std::move(texture)}; }

    /// The part shown, in fractions of the texture from its bottom left. Beyond 0 and 1 it repeats.
    Rect UvRect() const { return uv_; }
    void SetUvRect(Rect uv) { uv_ = uv; }

    /// Gives the node one unit for each texel shown.
    void SetNativeSize();

    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// A template names a drawing; code gives a texture.
    struct Picture {
        Sprite sprite;
        TexturePtr texture;
    };

private:
    Picture picture_;
    Rect uv_{0, 0, 1, 1};
};

void ParseField(std::string_view text, RawImage::Picture& picture);

}  // namespace pw
