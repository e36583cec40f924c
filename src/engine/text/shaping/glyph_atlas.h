#pragma once

#include <cstdint>
#include <map>

#include "engine/graphics/pictures/texture.h"

namespace pw {

class Font;
struct GlyphBitmap;

/// Pictures of glyphs, packed into a few pages. When those are full it starts afresh: a page that
/// was handed out is never painted over, so what this frame has drawn already stays right.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 512;
    static constexpr int kMostPages = 12;

    struct Key {
        const Font* font;
        uint32_t glyph;
        float pixelsPerEm;
        float grow;  // in pixels

        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        TexturePtr page;  // null for a blank glyph
        Rect uv;
        Rect rect;  // in ems from the pen
    };

    Picture Get(const Key& key);

    /// Changes when it starts afresh; whoever keeps pictures then asks again, to let the old pages go.
    int Generation() const { return generation_; }

private:
    Picture Add(const Key& key);
    IVec2 Reserve(IVec2 size);

    std::map<Key, Picture> pictures_;
    TexturePtr page_;
    int pageCount_ = 0;
    int generation_ = 0;
    IVec2 cursor_;
    int shelfHeight_ = 0;
};

}  // namespace pw
