#pragma once

#include <map>
#include <memory>

#include "engine/graphics/gl/objects.h"
#include "engine/graphics/pictures/texture.h"

namespace pw::gl {

/// GL copies of the textures that cannot lie in the atlas: large, repeating, or on meshes.
class TextureStore {
public:
    /// The up-to-date copy. Those for meshes have smaller levels too.
    GLuint Get(const TexturePtr& texture, bool levels);

    /// An up-to-date copy at one of the texture's own levels (see Texture::LevelSize), without smaller ones.
    GLuint GetAtLevel(const TexturePtr& texture, int level);

    /// Drops the copies of textures that are gone, and those not drawn for `idleSeconds`.
    void Sweep(double idleSeconds);

private:
    static constexpr int kMipmapped = -1;  // in place of a level

    struct Entry {
        std::weak_ptr<Texture> source;
        TextureObject copy;
        uint64_t revision;
        bool coverage;  // a byte a texel
        TextureWrap wrap = TextureWrap::Clamp;
        double lastUsed = 0;
    };

    GLuint Copy(const TexturePtr& texture, int level);

    std::map<std::pair<const Texture*, int>, Entry> entries_;
};

}  // namespace pw::gl
