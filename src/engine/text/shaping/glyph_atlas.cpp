#include "engine/text/shaping/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/base/lifetime/loaded_objects.h"
#include "engine/text/fonts/font.h"

namespace pw {
namespace {

constexpr int kMargin = 1;  // transparent, for the smooth edge of a filtered picture

constexpr int kShelfStep = 8;  // in pixels; shelves of heights this close take the same glyphs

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

    const auto [page, at] = Reserve(size);
    page->WriteCoverage({at.x + kMargin, at.y + kMargin, bitmap.size.x, bitmap.size.y},
                        bitmap.coverage.data(), bitmap.size.x);
    const Vec2 corner = bitmap.corner - kMargin;
    return {page, Rect::Between(Vec2(at) / page->Size(), Vec2(at + size) / page->Size()),
            Rect::Between(corner / key.pixelsPerEm, (corner + Vec2(size)) / key.pixelsPerEm)};
}

// Glyphs of many sizes share the pages, so each goes on the lowest shelf, on any page, that is tall
// enough and not much taller; only new space is written, never what was handed out.
std::pair<TexturePtr, IVec2> GlyphAtlas::Reserve(IVec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= height && shelf.height * 4 <= height * 5 && shelf.used + size.x <= kPageSide &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        auto page = std::ranges::find_if(tops_, [&](int top) { return top + height <= kPageSide; });
        if (page == tops_.end()) page = AddPage();
        best = &shelves_.emplace_back(Shelf{int(page - tops_.begin()), *page, height, 0});
        *page += height;
    }
    const IVec2 at(std::exchange(best->used, best->used + size.x), best->y);
    return {pages_[best->page], at};
}

std::vector<int>::iterator GlyphAtlas::AddPage() {
    if (std::ssize(pages_) == kMostPages) {
        pictures_.clear();
        pages_.clear();
        shelves_.clear();
        tops_.clear();
        ++generation_;
    }
    const TexturePtr& page = pages_.emplace_back(Texture::CreateCoverage(kPageSide, kPageSide));
    page->SetName("glyphs");
    LoadedObjects::Note(page, {LoadedKind::Texture, page->Name(), {}, HideFlags::Internal}, [&page = *page] {
        const int64_t coverage = std::ssize(page.Coverage());
        return coverage + (page.HoldsTexels() ? coverage * int64_t(sizeof(Texel)) : 0);
    });
    tops_.push_back(0);
    return tops_.end() - 1;
}

void GlyphAtlas::ForgetUnreadTexels() {
    for (const TexturePtr& page : pages_) page->ForgetTexelsIfUnread();
}

}  // namespace pw
