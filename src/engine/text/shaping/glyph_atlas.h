#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/pictures/texture.h"

namespace pw {

class Font;
struct GlyphBitmap;

/// Pictures of glyphs, packed into a few pages. When those are full it starts afresh: a page that
/// was handed out is never painted over, so what this frame has drawn already stays right. Each page
/// keeps only its coverage, a byte a pixel, which the renderer copies without making full-colour texels.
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

    /// Gives back the full-colour texels of the pages that nothing has read since the last call.
    void ForgetUnreadTexels();

private:
    struct Shelf {
        int page, y, height, used;
    };

    Picture Add(const Key& key);
    /// A page and a corner on it where that much is free.
    std::pair<TexturePtr, IVec2> Reserve(IVec2 size);
    /// Makes a page, first starting afresh when all are taken, and gives the top of its free part.
    std::vector<int>::iterator AddPage();

    std::map<Key, Picture> pictures_;
    std::vector<TexturePtr> pages_;  // of this generation
    std::vector<Shelf> shelves_;     // on them
    std::vector<int> tops_;          // of what is free on each page, below its last shelf
    int generation_ = 0;
};

}  // namespace pw
