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
    page_->WriteCoverage({at.x + kMargin, at.y + kMargin, bitmap.size.x, bitmap.size.y},
                         bitmap.coverage.data(), bitmap.size.x);
    const Vec2 corner = bitmap.corner - kMargin;
    return {page_, Rect::Between(Vec2(at) / page_->Size(), Vec2(at + size) / page_->Size()),
            Rect::Between(corner / key.pixelsPerEm, (corner + Vec2(size)) / key.pixelsPerEm)};
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    if (cursor_.x + size.x > kPageSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (!page_ || cursor_.y + size.y > kPageSide) {
        if (pageCount_ == kMostPages) {
            pictures_.clear();
            pageCount_ = 0;
            ++generation_;
        }
        page_ = Texture::Create(kPageSide, kPageSide);
        page_->SetName("glyphs");
        LoadedObjects::Note(page_, {LoadedKind::Texture, page_->Name(),
                                    std::ssize(std::as_bytes(page_->Texels())), HideFlags::Internal});
        ++pageCount_;
        cursor_ = {};
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + IVec2(size.x, 0));
}

}  // namespace pw
