#include "engine/text/shaping/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/base/lifetime/loaded_objects.h"
#include "engine/text/fonts/font.h"

namespace pw {
namespace {

constexpr int kMargin = 1;  // transparent, for the smooth edge of a filtered picture

constexpr int kSide = GlyphAtlas::kPageSide;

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
    for (int row = 0; row < area.height; ++row)
        std::copy_n(bitmap.coverage.data() + row * area.width, area.width,
                    coverage_->data() + (area.y + row) * kSide + area.x);
    // The write made the texels the only copy; the coverage now holds all of them again.
    page.SetSource([coverage = coverage_] {
        TexturePtr again = Texture::Create(kSide, kSide);
        again->WriteCoverage({0, 0, kSide, kSide}, coverage->data(), kSide);
        return again;
    });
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
        const TexturePtr& page = pages_.emplace_back(Texture::Create(kPageSide, kPageSide));
        page->SetName("glyphs");
        coverage_ = std::make_shared<std::vector<uint8_t>>(size_t(kSide) * kSide);
        const int64_t texels = std::ssize(std::as_bytes(page->Texels()));
        LoadedObjects::Note(page, {LoadedKind::Texture, page->Name(), {}, HideFlags::Internal},
                            [&page = *page, texels, coverage = std::ssize(*coverage_)] {
                                return coverage + (page.HoldsTexels() ? texels : 0);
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
