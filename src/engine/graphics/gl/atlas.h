#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/gl/objects.h"
#include "engine/graphics/texture.h"

namespace pw::gl {

/// One large GL texture that holds the pictures in use, so that they can share a draw call.
class Atlas {
public:
    Atlas();

    GLuint Id() const { return page_; }

    bool Takes(const Texture& texture) const;

    /// Where the texture lies, halved `level` times, in texture coordinates. Nothing when it is full.
    std::optional<Rect> Locate(const TexturePtr& texture, int level);

    void Clear();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        uint64_t revision = 0;
        IVec2 corner;
        Rect place;
    };
    struct Shelf {
        int y, height, used;
    };

    std::optional<IVec2> Allocate(IVec2 size);
    void Upload(const Texture& texture, int level, IVec2 corner, TexelArea rows);

    int side_;
    TextureObject page_;
    std::vector<Shelf> shelves_;
    std::map<std::pair<const Texture*, int>, Entry> entries_;
};

}  // namespace pw::gl
