#pragma once

#include <array>
#include <vector>

#include "engine/base/maths/math.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class Image;

/// The screen cut into 4 x 4 tiles, each with the images that reach into it. The outer tiles go on
/// beyond the screen's edges.
class ScreenTiles {
public:
    static constexpr int TileCount = 4;  // along each axis

    /// A block of tiles: its first column and row, from the bottom left, and how many of each.
    struct Coord {
        int x = -1, y = -1, numX = 0, numY = 0;

        static const Coord Invalid;
        bool IsValid() const { return x >= 0 && y >= 0; }
        bool operator==(const Coord&) const = default;
    };

    struct Tile {
        std::vector<Ref<Image>> items;
    };

    explicit ScreenTiles(IVec2 screenSize) : screenSize_(screenSize) {}

    IVec2 ScreenSize() const { return screenSize_; }
    const Tile& At(Vec2 screenPoint) const;
    Coord Covering(const Rect& screenRect) const;

    void AddToTileList(Ref<Image> image, Coord coord);
    void RemoveFromTileList(Ref<Image> image, Coord coord);

private:
    IVec2 TileOf(Vec2 screenPoint) const;

    template <class Visit>
    void ForEachIn(Coord coord, Visit visit);

    IVec2 screenSize_;
    std::array<Tile, TileCount * TileCount> m_tiles;
};

inline constexpr ScreenTiles::Coord ScreenTiles::Coord::Invalid{};

}  // namespace pw
