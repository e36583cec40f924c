/*
 * Keeps a GL texture for each pair of picture and level asked for, and brings it up to date at
 * each request. Both getters end in Copy, which makes the entry or sends the rows changed since
 * the revision it holds, then sets the wrap mode if that differs. The map holds on to the GL names
 * it hands out, so a caller should ask again rather than keep one past a Sweep.
 */
#include "engine/graphics/gl/textures/texture_store.h"

#include <algorithm>
#include <bit>

#include "engine/base/time.h"

namespace pw::gl {
namespace {

// A level is made whole again, as the atlas does.
void Upload(GLuint copy, const Texture& texture, TexelArea rows, int level, bool mipmapped) {
    if (rows.height == 0) return;
    if (level > 0) {
        const TexturePtr smaller = texture.AtLevel(level);
        return Upload(copy, *smaller, {0, 0, smaller->Width(), smaller->Height()}, 0, false);
    }
    glBindTexture(GL_TEXTURE_2D, copy);
    if (const std::span<const uint8_t> coverage = texture.Coverage(); !coverage.empty()) {
        // Rows of one-byte texels need not end on a multiple of four, which GL expects by default:
        // a row 5 wide would be read as 8 bytes. RGBA rows suit either setting, so it is not set
        // back.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.y, texture.Width(), rows.height, GL_RED, GL_UNSIGNED_BYTE,
                        &coverage[rows.y * texture.Width()]);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.y, texture.Width(), rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.Texels()[rows.y * texture.Width()]);
    }
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void SetWrap(GLuint copy, TextureWrap wrap) {
    constexpr GLint kModes[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    glBindTexture(GL_TEXTURE_2D, copy);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kModes[int(wrap)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kModes[int(wrap)]);
}

}  // namespace

GLuint TextureStore::Get(const TexturePtr& texture, bool levels) {
    return Copy(texture, levels ? kMipmapped : 0);
}

GLuint TextureStore::GetAtLevel(const TexturePtr& texture, int level) { return Copy(texture, level); }

GLuint TextureStore::Copy(const TexturePtr& texture, int level) {
    const bool mipmapped = level == kMipmapped;
    const int own = mipmapped ? 0 : level;
    const std::pair<const Texture*, int> key(texture.get(), level);
    const bool coverage = !texture->Coverage().empty();
    auto found = entries_.find(key);
    // The key holds a bare address, which a new texture can get once the old one is gone; the
    // expired source tells them apart.
    if (found == entries_.end() || found->second.source.expired() || found->second.coverage != coverage) {
        const IVec2 size = texture->LevelSize(own);
        // Counts the levels down to a single texel: for 300 by 40, 300 takes 9 bits, and the
        // longer side goes 300, 150, 75, 37, 18, 9, 4, 2, 1.
        const int count = mipmapped ? int(std::bit_width(unsigned(std::max(size.x, size.y)))) : 1;
        found = entries_
                    .insert_or_assign(key, Entry{texture, MakeTexture(size, count, coverage),
                                                 texture->Revision(), coverage})
                    .first;
        Upload(found->second.copy, *texture, {0, 0, texture->Width(), texture->Height()}, own, mipmapped);
        // Comes after the upload, which still reads the texels.
        if (texture->Scalable()) Texture::ForgetTexelsSoon(texture);
    }

    Entry& entry = found->second;
    entry.lastUsed = Time::RealNow();
    // The exchange passes on the old revision while storing the new one, so the same rows are not
    // sent again next time.
    if (entry.revision != texture->Revision())
        Upload(entry.copy, *texture,
               texture->ChangedSince(std::exchange(entry.revision, texture->Revision())), own, mipmapped);
    if (std::exchange(entry.wrap, texture->Wrap()) != texture->Wrap()) SetWrap(entry.copy, entry.wrap);
    return entry.copy;
}

void TextureStore::Sweep(double idleSeconds) {
    const double now = Time::RealNow();
    std::erase_if(entries_, [&](const auto& entry) {
        return entry.second.source.expired() || now - entry.second.lastUsed >= idleSeconds;
    });
}

}  // namespace pw::gl
