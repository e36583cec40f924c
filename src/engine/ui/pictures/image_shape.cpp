/*
 * Turns an ImageShape into a plain list of triangles. Triangulator splits the rectangle into
 * tiles, nine slices or a single quad, and each piece goes through AddQuad, which colours its
 * corners, cuts it to the filled part and adds it as a fan. Cuts and gradient are measured on the
 * whole image's rectangle and not on the piece, so they run on unbroken from one piece to the
 * next.
 */
#include "engine/ui/pictures/image_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pw {
namespace {

constexpr int kMostTilesAlong = 128;

/// The points p with dot(p - origin, inward) >= 0.
struct HalfPlane {
    Vec2 origin, inward;

    float Depth(Vec2 point) const { return glm::dot(point - origin, inward); }
};

/// A quad after at most two straight cuts.
struct Polygon {
    // Each cut of a convex polygon adds at most one corner, so a quad reaches 6 after two. Add
    // does not check the bound.
    std::array<DrawVertex, 8> corners;
    int count = 0;

    void Add(const DrawVertex& corner) { corners[count++] = corner; }
};

Polygon Cut(const Polygon& polygon, const HalfPlane& keep) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const DrawVertex &a = polygon.corners[i], &b = polygon.corners[(i + 1) % polygon.count];
        const float depthA = keep.Depth(a.position), depthB = keep.Depth(b.position);
        if (depthA >= 0) kept.Add(a);
        // A corner right on the edge has depth 0: it is kept above and adds no second point here.
        // Otherwise depths of 3 and -1 cross at t = 0.75, and position, uv and colour all take
        // that t, so the picture is cropped and not squeezed.
        if (depthA * depthB < 0) {
            const float t = depthA / (depthA - depthB);
            kept.Add(
                {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
    }
    return kept;
}

// A square sprite in 200 by 100 becomes 100 by 100 in the middle. Both sides of the size must be
// above zero.
Rect Fitted(const Rect& rect, Vec2 size) {
    size *= std::min(rect.width / size.x, rect.height / size.y);
    return Rect::Between(rect.Center() - size / 2.f, rect.Center() + size / 2.f);
}

bool IsRound(FillFrom from) { return from == FillFrom::Clockwise || from == FillFrom::Anticlockwise; }
// The truth value is the index of the axis, 1 for upright. Round fills give 0 as well, so callers
// rule them out first.
int AxisOf(FillFrom from) { return from == FillFrom::Bottom || from == FillFrom::Top; }
bool FromLowEnd(FillFrom from) { return from == FillFrom::Left || from == FillFrom::Bottom; }

class Triangulator {
public:
    Triangulator(const ImageShape& shape, std::vector<DrawVertex>& triangles)
        : shape_(shape), triangles_(triangles), rect_(shape.rect) {}

    void Run() {
        const bool hasSprite = shape_.spriteSize.x > 0 && shape_.spriteSize.y > 0;
        if (hasSprite && shape_.keepAspect) rect_ = Fitted(rect_, shape_.spriteSize);
        if (hasSprite && shape_.type == ImageType::Tiled)
            AddTiles();
        else if (hasSprite && shape_.type == ImageType::Sliced && shape_.border != SpriteBorder{})
            AddSlices();
        else
            AddQuad(rect_.Min(), rect_.Max(), {0, 1}, {1, 0});
    }

private:
    void AddTiles() {
        // Tiles grow when needed so that no axis gets more than kMostTilesAlong: a width of 1280
        // makes them at least 10 wide.
        const Vec2 tile =
            glm::max(shape_.spriteSize * shape_.spriteScale, rect_.Size() / float{kMostTilesAlong});
        for (int row = 0; row * tile.y < rect_.height; ++row)
            for (int column = 0; column * tile.x < rect_.width; ++column) {
                const Vec2 min = rect_.Min() + tile * Vec2(column, row);
                const Vec2 max = glm::min(min + tile, rect_.Max());
                // The last tile of a row or column is cropped: with 40 of 100 left, it shows the
                // sprite's first 0.4. The v coordinate runs down from 1 at the bottom.
                const Vec2 part = (max - min) / tile;
                AddQuad(min, max, {0, 1}, {part.x, 1 - part.y});
            }
    }

    void AddSlices() {
        const Vec2 low{shape_.border.left, shape_.border.bottom},
            high{shape_.border.right, shape_.border.top};
        // Borders that do not fit shrink alike on both axes, so that round corners stay round.
        const Vec2 room = rect_.Size() / glm::max(low + high, Vec2(1e-3f));
        // Taken from the whole rectangle before FilledArea shortens it, so the ends keep their
        // size while a bar fills.
        const float scale = std::min({shape_.spriteScale, room.x, room.y});
        const Rect area = FilledArea((low + high) * scale);
        const std::array points{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
        const std::array parts{Vec2(0), low / shape_.spriteSize, 1.f - high / shape_.spriteSize, Vec2(1)};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                AddQuad({points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y},
                        {parts[x].x, 1 - parts[y].y}, {parts[x + 1].x, 1 - parts[y + 1].y});
    }

    /// A sliced bar keeps its far end as it fills, down to the length of its two ends.
    Rect FilledArea(Vec2 least) const {
        if (shape_.fill >= 1 || IsRound(shape_.fillFrom)) return rect_;
        const int axis = AxisOf(shape_.fillFrom);
        // With a width of 200 and ends of 40 in all, a fill of 0.5 gives 100. A fill of 0.1 stays
        // 40 long, and the cut in AddQuad then trims it to 20.
        const float length = std::max(rect_.Size()[axis] * shape_.fill, least[axis]);
        Vec2 min = rect_.Min(), max = rect_.Max();
        if (FromLowEnd(shape_.fillFrom))
            max[axis] = min[axis] + length;
        else
            min[axis] = max[axis] - length;
        return Rect::Between(min, max);
    }

    void AddQuad(Vec2 min, Vec2 max, Vec2 uvAtMin, Vec2 uvAtMax) {
        // Slices of a missing border have no size and are dropped here.
        if (max.x <= min.x || max.y <= min.y) return;
        const Color low = ColorAt(min.y), high = ColorAt(max.y);
        Polygon quad;
        quad.Add({min, uvAtMin, low});
        quad.Add({{min.x, max.y}, {uvAtMin.x, uvAtMax.y}, high});
        quad.Add({max, uvAtMax, high});
        quad.Add({{max.x, min.y}, {uvAtMax.x, uvAtMin.y}, low});
        if (shape_.fill >= 1)
            AddFan(quad);
        else if (IsRound(shape_.fillFrom))
            AddSector(quad);
        else
            AddFan(Cut(quad, FillEdge()));
    }

    HalfPlane FillEdge() const {
        const bool low = FromLowEnd(shape_.fillFrom);
        Vec2 inward{0};
        inward[AxisOf(shape_.fillFrom)] = low ? -1 : 1;
        return {rect_.Min() + rect_.Size() * (low ? shape_.fill : 1 - shape_.fill), inward};
    }

    /// A sector is cut one half turn at a time, since only such a piece is convex.
    void AddSector(const Polygon& quad) {
        const float sense = shape_.fillFrom == FillFrom::Clockwise ? 1 : -1;
        // The normal of the half plane that lies ahead of a hand at that turn from twelve o'clock.
        // Clockwise, 0 gives (1, 0), the right half, and a quarter turn gives (0, -1), the lower
        // half.
        const auto ahead = [&](float turns) {
            const float angle = turns * 2 * glm::pi<float>();
            return Vec2(sense * std::cos(angle), -std::sin(angle));
        };
        for (const float start : {0.f, 0.5f}) {
            // A fill of 0.75 makes pieces from 0 to 0.5 and from 0.5 to 0.75; at 0.5 or less the
            // second is skipped.
            const float end = std::min(shape_.fill, start + 0.5f);
            if (end > start)
                AddFan(Cut(Cut(quad, {rect_.Center(), ahead(start)}), {rect_.Center(), -ahead(end)}));
        }
    }

    void AddFan(const Polygon& polygon) {
        for (int i = 2; i < polygon.count; ++i)
            for (const int corner : {0, i - 1, i}) triangles_.push_back(polygon.corners[corner]);
    }

    Color ColorAt(float y) const { return Lerp(shape_.bottom, shape_.top, (y - rect_.y) / rect_.height); }

    const ImageShape& shape_;
    std::vector<DrawVertex>& triangles_;
    Rect rect_;
};

}  // namespace

void Triangulate(const ImageShape& shape, std::vector<DrawVertex>& triangles) {
    triangles.clear();
    // ColorAt divides by the rectangle's height, so an empty one must stop here.
    if (!shape.rect.Empty() && shape.fill > 0) Triangulator(shape, triangles).Run();
}

}  // namespace pw
