#pragma once

#include "engine/ui/graphic.h"

namespace pw {

/// A part of a texture, or without one a plain colour, over its node's rectangle.
class RawImage : public Graphic {
public:
    const TexturePtr& GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }

    /// The part shown, in fractions of the texture from its bottom left. Beyond 0 and 1 it repeats.
    Rect UvRect() const { return uv_; }
    void SetUvRect(Rect uv) { uv_ = uv; }

    /// Gives the node one unit for each texel shown.
    void SetNativeSize();

    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    TexturePtr texture_;
    Rect uv_{0, 0, 1, 1};
};

}  // namespace pw
