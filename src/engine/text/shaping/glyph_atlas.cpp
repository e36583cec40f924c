#include "engine/text/shaping/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/base/lifetime/loaded_objects.h"
#include "engine/text/fonts/font.h"

namespace pw {
namespace {

constexpr int kMargin = 1;  // transparent, for the smooth edge of a filtered picture

}  // namespace

GlyphAtlas::Picture GlyphAtlas::Get(const Key& key) {
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    const Picture picture = Add(key);
    return pictures_[key] = picture;
}

GlyphAtlas::Picture GlyphAtlas::Add(const Key& key) {
    const GlyphBitmap bitmap = key.font->Rasterize(key.glyph, key.pixelsPerEm, key.grow);
    if (bitmap.coverage.empty()) return {};
    const IVec2 size = bitmap.size + 2 * kMargin;
    if (size.x > kPageSide || size.y > kPageSide)
        return Add({key.font, key.glyph, key.pixelsPerEm / 2, key.grow / 2});

    const IVec2 at = Reserve(size);
    const TexelArea area{at.x + kMargin, at.y + kMargin, bitmap.size.x, bitmap.size.y};
    Texture& page = *pages_.back();
    page.WriteCoverage(area, bitmap.coverage.data(), bitmap.size.x);
    const Vec2 corner = bitmap.corner - kMargin;
    return {pages_.back(), Rect::Between(Vec2(at) / page.Size(), Vec2(at + size) / page.Size()),
            Rect::Between(corner / key.pixelsPerEm, (corner + Vec2(size)) / key.pixelsPerEm)};
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    if (cursor_.x + size.x > kPageSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (pages_.empty() || cursor_.y + size.y > kPageSide) {
        if (std::ssize(pages_) == kMostPages) {
            pictures_.clear();
            pages_.clear();
            ++generation_;
        }
        const TexturePtr& page = pages_.emplace_back(Texture::CreateCoverage(kPageSide, kPageSide));
        page->SetName("glyphs");
        LoadedObjects::Note(
            page, {LoadedKind::Texture, page->Name(), {}, HideFlags::Internal}, [&page = *page] {
                const int64_t coverage = std::ssize(page.Coverage());
                return coverage + (page.HoldsTexels() ? coverage * int64_t(sizeof(Texel)) : 0);
            });
        cursor_ = {};
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + IVec2(size.x, 0));
}

void GlyphAtlas::ForgetUnreadTexels() {
    for (const TexturePtr& page : pages_) page->ForgetTexelsIfUnread();
}

}  // namespace pw
