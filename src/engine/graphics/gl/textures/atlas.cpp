/*
 * Packs pictures side by side onto a few large page textures, so that triangles with different
 * pictures can share a draw call. `Locate` finds a picture or makes room for it, uploads what is
 * new or changed, and stamps the time of use on its entry and page. Pages are divided into
 * shelves, and those stamps decide which shelves and pages are reused or given up. An entry points
 * to its page, so entries have to go before their space is handed out again or the page is
 * destroyed.
 */
#include "engine/graphics/gl/textures/atlas.h"

#include <algorithm>
#include <iterator>

#include "engine/base/time.h"

namespace pw::gl {
namespace {

// Each picture repeats its edge once all round, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;

constexpr int kLargestArea = Atlas::kPageSide * Atlas::kPageSide / 4;

// A page this full, of which less than this share is still drawn, is better given back.
constexpr float kFull = 0.75f, kStillDrawn = 0.25f;

// Before a page is made, the shelves of what has not been drawn for this long are emptied.
constexpr double kUndrawnWhenPressed = 3;

/// Adds a row of the texture, clamped to its rows, with its edge repeated once at both ends. A coverage
/// texture is copied as white of its coverage, without making its texels.
void AppendFramedRow(const Texture& texture, int y, std::vector<Texel>& framed) {
    // Clamping lets the rows just above and below the picture repeat its first and last row. The
    // texture must have at least one row and one column.
    const int width = texture.Width(), start = std::clamp(y, 0, texture.Height() - 1) * width;
    if (const std::span<const uint8_t> coverage = texture.Coverage(); !coverage.empty()) {
        const auto white = [](uint8_t value) { return Texel{value, value, value, value}; };
        framed.push_back(white(coverage[start]));
        std::ranges::transform(coverage.subspan(start, width), std::back_inserter(framed), white);
        framed.push_back(white(coverage[start + width - 1]));
        return;
    }
    const Texel* row = &texture.Texels()[start];
    framed.push_back(row[0]);
    framed.insert(framed.end(), row, row + width);
    framed.push_back(row[width - 1]);
}

}  // namespace

bool Atlas::Takes(IVec2 size) const {
    // The test of the sides comes first, which also keeps the product of the second within an int.
    return std::max(size.x, size.y) <= kPageSide - 2 * kMargin && size.x * size.y <= kLargestArea;
}

std::optional<Atlas::Place> Atlas::Locate(const TexturePtr& texture, Levels levels) {
    const double now = Time::RealNow();
    // A nearby level that is already placed is used instead of uploading the wanted one. To insist
    // on one level, `first` and `last` must both equal it.
    auto found = Placed(*texture, levels);
    const int level = found == entries_.end() ? levels.wanted : found->first.second;
    if (found == entries_.end()) {
        const IVec2 size = texture->LevelSize(level);
        Page* page = nullptr;
        const IVec2 framed = size + 2 * kMargin;
        const auto slot = Allocate(framed, page);
        if (!slot) return std::nullopt;
        // The slot includes the margin; the corner and the rectangle given out do not.
        const Vec2 corner = *slot + kMargin;
        const Vec2 extent = texture->LevelExtent(level);
        const Rect rect = Rect::Between(corner / float(kPageSide), (corner + extent) / float(kPageSide));
        // The key may still be held by a dead texture whose address has been reused, since
        // `Placed` passes over expired entries. A plain insert would keep that old entry.
        found =
            entries_
                .insert_or_assign({texture.get(), level}, Entry{texture, texture->Revision(), page, slot->y,
                                                                corner, rect, int64_t(framed.x) * framed.y})
                .first;
        Upload(*texture, level, *page, found->second.corner, {0, 0, texture->Width(), texture->Height()});
        if (texture->Scalable()) Texture::ForgetTexelsSoon(texture);
    }
    Entry& entry = found->second;
    if (entry.revision != texture->Revision()) {
        // At level 0 just the changed rows are sent; a smaller level is made and sent whole.
        Upload(*texture, level, *entry.page, entry.corner, texture->ChangedSince(entry.revision));
        entry.revision = texture->Revision();
    }
    entry.lastUsed = entry.page->lastUsed = now;
    return Place{entry.page->texture, entry.rect};
}

// The level wanted where it is placed, or else the placed one nearest to it, the larger on a tie.
Atlas::Entries::iterator Atlas::Placed(const Texture& texture, Levels levels) {
    const auto placed = [&](int level) {
        const auto found = entries_.find({&texture, level});
        return found != entries_.end() && !found->second.source.expired() ? found : entries_.end();
    };
    // With first 0, wanted 2 and last 4, the order is 2, 1, 3, 0, 4.
    for (int apart = 0; levels.wanted - apart >= levels.first || levels.wanted + apart <= levels.last;
         ++apart) {
        if (levels.wanted - apart >= levels.first)
            if (const auto found = placed(levels.wanted - apart); found != entries_.end()) return found;
        if (apart > 0 && levels.wanted + apart <= levels.last)
            if (const auto found = placed(levels.wanted + apart); found != entries_.end()) return found;
    }
    return entries_.end();
}

// Empties the page that has gone unused the longest but keeps it for new pictures. Places given
// out on it earlier no longer hold, so whatever uses them has to be drawn first.
void Atlas::Recycle() {
    if (pages_.empty()) return;
    const auto oldest = std::ranges::min_element(pages_, {}, [](const auto& page) { return page->lastUsed; });
    Drop(oldest->get());
    (*oldest)->shelves.clear();
}

void Atlas::Sweep(double idleSeconds) {
    const double now = Time::RealNow();
    EmptyShelvesUndrawnSince(now - idleSeconds);
    for (const auto& page : pages_) page->drawnArea = 0;
    for (const auto& [key, entry] : entries_)
        if (now - entry.lastUsed < idleSeconds) entry.page->drawnArea += entry.area;
    // A page whose shelves reach 80% of its height, with recently used pictures on 20% of its
    // area, is given up; with 30% it stays. Pictures still in use on it are uploaded anew at their
    // next `Locate`.
    std::erase_if(pages_, [&](const std::unique_ptr<Page>& page) {
        const bool idle = now - page->lastUsed >= idleSeconds;
        const bool stale = page->Filled() >= kFull && page->drawnArea < kStillDrawn * kPageSide * kPageSide;
        if (idle || stale) Drop(page.get());
        return idle || stale;
    });
}

std::optional<IVec2> Atlas::Page::Allocate(IVec2 size) {
    constexpr int kHeightStep = 16;
    // Rounding up to steps of 16 lets pictures of similar height share a shelf: 17 becomes 32.
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : shelves) {
        // A shelf over twice as high as needed is passed over, so that low pictures do not waste
        // tall shelves.
        const bool snug = shelf.height >= height && shelf.height <= 2 * height;
        if (snug && shelf.used + size.x <= kPageSide)
            return IVec2(std::exchange(shelf.used, shelf.used + size.x), shelf.y);
    }
    // Shelves are stacked without gaps, so the last one tells where free height begins.
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > kPageSide) return std::nullopt;
    shelves.push_back({y, height, size.x});
    return IVec2(0, y);
}

float Atlas::Page::Filled() const {
    // Measures the height taken by shelves, however little of their width is used.
    return shelves.empty() ? 0 : float(shelves.back().y + shelves.back().height) / kPageSide;
}

std::optional<IVec2> Atlas::AllocateOnPages(IVec2 size, Page*& page) {
    for (const auto& existing : pages_)
        if (const auto slot = existing->Allocate(size)) return page = existing.get(), slot;
    return std::nullopt;
}

std::optional<IVec2> Atlas::Allocate(IVec2 size, Page*& page) {
    if (const auto slot = AllocateOnPages(size, page)) return slot;
    if (!pages_.empty()) {
        // Tried before the page limit is checked, so space is reused before memory grows. The
        // cut-off spares pictures located in the last few seconds.
        EmptyShelvesUndrawnSince(Time::RealNow() - kUndrawnWhenPressed);
        if (const auto slot = AllocateOnPages(size, page)) return slot;
    }
    if (std::ssize(pages_) == kMostPages) return std::nullopt;
    page = pages_.emplace_back(std::make_unique<Page>()).get();
    return page->Allocate(size);
}

// A shelf is emptied whole, since its pictures lie side by side in what is left of its width.
void Atlas::EmptyShelvesUndrawnSince(double time) {
    // Dead textures go first, or their last use would keep a shelf occupied.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
    std::map<ShelfKey, double> lastDrawn;
    for (const auto& [key, entry] : entries_) {
        // A shelf is as recent as its latest picture, so one in use keeps its neighbours too.
        double& last = lastDrawn[{entry.page, entry.shelf}];
        last = std::max(last, entry.lastUsed);
    }
    const auto undrawn = [&](const Page* page, int shelf) {
        const auto found = lastDrawn.find({page, shelf});
        // A shelf without any entry left counts as undrawn.
        return found == lastDrawn.end() || found->second < time;
    };
    std::erase_if(entries_,
                  [&](const auto& entry) { return undrawn(entry.second.page, entry.second.shelf); });
    for (const auto& page : pages_) {
        // An empty shelf between others stays, with its height, because those below cannot move.
        // Empty ones at the end are removed, which frees their height for shelves of any size.
        for (Shelf& shelf : page->shelves)
            if (undrawn(page.get(), shelf.y)) shelf.used = 0;
        while (!page->shelves.empty() && page->shelves.back().used == 0) page->shelves.pop_back();
    }
}

// Forgets the entries alone; the caller then clears the shelves or destroys the page.
void Atlas::Drop(const Page* page) {
    std::erase_if(entries_, [page](const auto& entry) { return entry.second.page == page; });
}

void Atlas::Upload(const Texture& texture, int level, const Page& page, IVec2 corner, TexelArea rows) {
    // `rows` refers to the full-size picture, so a smaller level ignores it.
    if (level > 0) {
        const TexturePtr copy = texture.AtLevel(level);
        return Upload(*copy, 0, page, corner, {0, 0, copy->Width(), copy->Height()});
    }
    // In bands, so that a large picture is not copied whole once more on its way.
    constexpr int kBand = 64;  // rows
    // One row more on each side renews the margin when the first or last row changes. A whole
    // picture of 100 rows runs from -1 to 101, which makes bands of 64 and 38 rows.
    const int width = texture.Width(), first = rows.y - kMargin, end = rows.y + rows.height + kMargin;
    std::vector<Texel> framed;
    framed.reserve(size_t(width + 2 * kMargin) * std::min(kBand, end - first));
    glBindTexture(GL_TEXTURE_2D, page.texture);
    for (int top = first; top < end; top += kBand) {
        const int count = std::min(kBand, end - top);
        framed.clear();
        for (int y = top; y < top + count; ++y) AppendFramedRow(texture, y, framed);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x - kMargin, corner.y + top, width + 2 * kMargin, count,
                        GL_RGBA, GL_UNSIGNED_BYTE, framed.data());
    }
}

}  // namespace pw::gl
