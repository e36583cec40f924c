#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/gl/objects.h"
#include "engine/graphics/pictures/texture.h"

namespace pw::gl {

/// Large GL textures, its pages, that hold the pictures in use so that they can share a draw call. A page
/// is made when the others are full, and given back once it has held nothing drawn for a while.
class Atlas {
public:
    static constexpr int kPageSide = 2048;
    /// What the screens of the last few seconds drew fits on two or three; past that the page drawn from
    /// least lately is emptied, and what it held is decoded again when next drawn.
    static constexpr int kMostPages = 3;

    /// Where a picture lies: the page's texture, and texture coordinates on it.
    struct Place {
        GLuint page;
        Rect rect;
    };

    /// Whether a picture of that size may lie on a page.
    bool Takes(IVec2 size) const;

    /// The level of a picture that is wanted, and those that show it well enough where they are placed.
    struct Levels {
        int wanted, first, last;
    };

    /// Where the texture lies, at one of its levels (see Texture::LevelSize). Nothing when every page is
    /// full: after drawing what uses the pages, make room with Recycle.
    std::optional<Place> Locate(const TexturePtr& texture, Levels levels);

    /// Empties the page that was drawn from least lately.
    void Recycle();

    /// Gives back pages that have held nothing drawn for `idleSeconds`, and those that are nearly full of
    /// what is not drawn any more; what they held that is still drawn is placed again when next drawn.
    /// Shelves of pictures none of which has been drawn for that long are emptied for others.
    void Sweep(double idleSeconds);

    int Pages() const { return int(pages_.size()); }

private:
    struct Shelf {
        int y, height, used;
    };
    using ShelfKey = std::pair<const void*, int>;  // its page, and its top
    struct Page {
        TextureObject texture = MakeTexture(IVec2(kPageSide));
        std::vector<Shelf> shelves;
        double lastUsed = 0;
        int64_t drawnArea = 0;  // in texels, of what was drawn lately; counted by a sweep

        std::optional<IVec2> Allocate(IVec2 size);
        float Filled() const;
    };
    struct Entry {
        std::weak_ptr<Texture> source;
        uint64_t revision = 0;
        Page* page = nullptr;
        int shelf = 0;  // its top
        IVec2 corner;
        Rect rect;
        int64_t area = 0;  // in texels, with the margin
        double lastUsed = 0;
    };

    using Entries = std::map<std::pair<const Texture*, int>, Entry>;  // by texture and level

    Entries::iterator Placed(const Texture& texture, Levels levels);
    std::optional<IVec2> Allocate(IVec2 size, Page*& page);
    std::optional<IVec2> AllocateOnPages(IVec2 size, Page*& page);
    void EmptyShelvesUndrawnSince(double time);
    void Upload(const Texture& texture, int level, const Page& page, IVec2 corner, TexelArea rows);
    void Drop(const Page* page);

    std::vector<std::unique_ptr<Page>> pages_;
    Entries entries_;
};

}  // namespace pw::gl
