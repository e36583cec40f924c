/*
 * Packs pictures on to one square page in shelves, rows of fixed height that fill from left to
 * right. Locate finds or makes the entry of a picture at a level, and uploads it when it is new or
 * its revision has changed. Space is handed back only by Clear, which also makes every place given
 * out before it worthless.
 */
#include "engine/graphics/gl/atlas.h"

#include <algorithm>

namespace pw::gl {
namespace {

constexpr int kWantedSide = 4096;

// Each picture repeats its edge once all round, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;

int PageSide() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::min(largest, kWantedSide);
}

IVec2 SizeAt(const Texture& texture, int level) {
    // Rounds up, so that a part of a texel still gets one: a width of 5 becomes 3 at level 1 and 2
    // at level 2.
    return (IVec2(texture.Width(), texture.Height()) + (1 << level) - 1) >> level;
}

}  // namespace

Atlas::Atlas() : side_(PageSide()), page_(MakeTexture(IVec2(side_))) {}

bool Atlas::Takes(const Texture& texture) const {
    const int width = texture.Width(), height = texture.Height();
    // With a side of 4096, 2048 x 512 just fits the area limit, while 2048 x 1024 does not.
    return std::max(width, height) <= side_ / 2 && width * height <= side_ * side_ / 16;
}

std::optional<Rect> Atlas::Locate(const TexturePtr& texture, int level) {
    Entry& entry = entries_[{texture.get(), level}];
    // True for a new entry, and for one whose texture has died and left its address to another. If
    // no slot is found the entry stays expired, so the next call tries again.
    if (entry.source.expired()) {
        const IVec2 size = SizeAt(*texture, level);
        const auto slot = Allocate(size + 2 * kMargin);
        if (!slot) return std::nullopt;
        const Vec2 corner = *slot + kMargin;
        // The exact size, not the rounded one: a width of 5 at level 1 covers 2.5 of its 3 texels.
        const Vec2 extent = texture->Size() / float(1 << level);
        entry = {texture, texture->Revision(), corner,
                 Rect::Between(corner / float(side_), (corner + extent) / float(side_))};
        Upload(*texture, level, entry.corner, {0, 0, texture->Width(), texture->Height()});
    } else if (entry.revision != texture->Revision()) {
        Upload(*texture, level, entry.corner, texture->ChangedSince(entry.revision));
        entry.revision = texture->Revision();
    }
    return entry.place;
}

void Atlas::Clear() {
    shelves_.clear();
    entries_.clear();
}

std::optional<IVec2> Atlas::Allocate(IVec2 size) {
    constexpr int kHeightStep = 16;
    // Steps of 16 let pictures of similar height share a shelf: 17 becomes 32, which goes on
    // shelves 32 to 64 high.
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.height >= height && shelf.height <= 2 * height;
        if (snug && shelf.used + size.x <= side_)
            return IVec2(std::exchange(shelf.used, shelf.used + size.x), shelf.y);
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + height > side_) return std::nullopt;
    shelves_.push_back({y, height, size.x});
    return IVec2(0, y);
}

void Atlas::Upload(const Texture& texture, int level, IVec2 corner, TexelArea rows) {
    if (level > 0) {
        // A halved picture is made anew, so all its rows are sent, whichever changed.
        const TexturePtr half = texture.Halved();
        return Upload(*half, level - 1, corner, {0, 0, half->Width(), half->Height()});
    }
    const int width = texture.Width(), first = rows.y - kMargin, count = rows.height + 2 * kMargin;
    std::vector<Texel> framed;
    framed.reserve(size_t(width + 2 * kMargin) * count);
    // Clamping y repeats the first and last rows in the margin. For a change further in, the two
    // extra rows are merely sent again.
    for (int y = first; y < first + count; ++y) {
        const Texel* row = &texture.Texels()[std::clamp(y, 0, texture.Height() - 1) * width];
        framed.push_back(row[0]);
        framed.insert(framed.end(), row, row + width);
        framed.push_back(row[width - 1]);
    }
    glBindTexture(GL_TEXTURE_2D, page_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x - kMargin, corner.y + first, width + 2 * kMargin, count,
                    GL_RGBA, GL_UNSIGNED_BYTE, framed.data());
}

}  // namespace pw::gl
