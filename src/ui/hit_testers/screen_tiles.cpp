/*
 * Maps screen points and rectangles to tiles, and keeps an image in the list of each tile that its
 * block covers.
 */
#include "ui/hit_testers/screen_tiles.h"

#include <algorithm>

#include "engine/ui/pictures/image.h"

namespace pw {

IVec2 ScreenTiles::TileOf(Vec2 screenPoint) const {
    // At least 1, since a side under 4 pixels would otherwise give a division by zero.
    const IVec2 tileSize = glm::max(screenSize_ / TileCount, 1);
    const Vec2 finite = glm::mix(screenPoint, Vec2(0), glm::isnan(screenPoint));
    // For a width of 1920 a tile is 480 wide and x stops at 1440, so 5000 gives column 3 and -50
    // column 0.
    return IVec2(glm::clamp(finite, Vec2(0), Vec2(tileSize * (TileCount - 1)))) / tileSize;
}

const ScreenTiles::Tile& ScreenTiles::At(Vec2 screenPoint) const {
    const IVec2 tile = TileOf(screenPoint);
    return m_tiles[tile.x + TileCount * tile.y];
}

ScreenTiles::Coord ScreenTiles::Covering(const Rect& screenRect) const {
    const IVec2 first = TileOf(screenRect.Min()), count = TileOf(screenRect.Max()) - first + 1;
    return {first.x, first.y, count.x, count.y};
}

template <class Visit>
void ScreenTiles::ForEachIn(Coord coord, Visit visit) {
    for (int row = coord.y; row < coord.y + coord.numY; ++row)
        for (int column = coord.x; column < coord.x + coord.numX; ++column)
            visit(m_tiles[column + TileCount * row]);
}

void ScreenTiles::AddToTileList(Ref<Image> image, Coord coord) {
    ForEachIn(coord, [&](Tile& tile) { tile.items.push_back(image); });
}

void ScreenTiles::RemoveFromTileList(Ref<Image> image, Coord coord) {
    // Needs the block that the image was added with, or the image stays listed in the tiles left
    // out.
    ForEachIn(coord, [&](Tile& tile) { std::erase(tile.items, image); });
}

}  // namespace pw
