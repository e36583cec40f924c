/*
 * Turns quads and triangles into one vertex array, split into runs that each have one texture and
 * one material. An Add call passes through Place, which transforms and tints into the scratch
 * buffer placed_, then AddTriangle, which drops, cuts or copies, and lastly CloseRun, which
 * records what the call appended. Transform, clip and tint are used up during the call, so setting
 * them later leaves earlier triangles as they are.
 */
#include "engine/graphics/draw_list.h"

#include <array>

namespace pw {
namespace {

using Vertex = DrawList::Vertex;

/// The half of the plane where `side` times a coordinate's excess over `limit` is not negative.
struct HalfPlane {
    int axis;
    float limit, side;

    // An upper limit has side -1: with limit 10, a coordinate of 12 has depth (12 - 10) * -1 = -2
    // and is cut off.
    float Depth(const Vertex& vertex) const { return (vertex.position[axis] - limit) * side; }
};

/// A triangle cut by four lines has at most seven corners; rounding may add one at each cut.
struct Polygon {
    std::array<Vertex, 12> corners;
    size_t count = 0;

    void Add(const Vertex& vertex) {
        if (count < corners.size()) corners[count++] = vertex;
    }
};

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    // The channels widen to int, so b - a may be negative, and the half rounds to nearest: 10 to 0
    // at 0.25 gives 7.5 + 0.5, so 8.
    const auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * t + 0.5f); };
    const Texel a = from.color, b = to.color;
    return {glm::mix(from.position, to.position, t),
            glm::mix(from.uv, to.uv, t),
            {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)}};
}

// Walks the edges in order, the last leading back to the first corner. An edge that crosses the
// line gains a corner there: depths 3 and -1 meet it at 3 / (3 + 1) = 0.75 of the way. A corner on
// the line has depth 0, so it is kept and its edges add no second one.
Polygon Cut(const Polygon& polygon, HalfPlane half) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex &from = polygon.corners[i], &to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = half.Depth(from), toDepth = half.Depth(to);
        if (fromDepth >= 0) kept.Add(from);
        if (fromDepth * toDepth < 0) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// A bit for each side of the rectangle that the vertex lies beyond.
int Beyond(const Rect& rect, const Vertex& vertex) {
    const float x = vertex.position.x, y = vertex.position.y;
    return (x < rect.x) | (x > rect.x + rect.width) << 1 | (y < rect.y) << 2 |
           (y > rect.y + rect.height) << 3;
}

void AddCut(std::vector<Vertex>& out, Polygon polygon, const Rect& clip) {
    const HalfPlane sides[] = {{0, clip.x, 1}, {0, clip.Max().x, -1}, {1, clip.y, 1}, {1, clip.Max().y, -1}};
    for (const HalfPlane side : sides) polygon = Cut(polygon, side);
    // A fan round the first corner: five corners make three triangles, fewer than three make none.
    for (size_t i = 2; i < polygon.count; ++i)
        out.insert(out.end(), {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]});
}

}  // namespace

void DrawList::AddQuad(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color color) {
    const Vec2 low = rect.Min(), high = rect.Max(), first = uv.Min(), last = uv.Max();
    // Positions grow upwards but uv grows downwards, so the low corners take last.y.
    const DrawVertex corners[] = {{low, {first.x, last.y}, color},
                                  {{low.x, high.y}, first, color},
                                  {high, {last.x, first.y}, color},
                                  {{high.x, low.y}, last, color}};
    AddQuads(texture, corners);
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices) {
    Place(vertices);
    // One or two vertices left over at the end are ignored.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) AddTriangle(i, i + 1, i + 2);
    CloseRun(texture);
}

void DrawList::AddTriangles(const TexturePtr& texture, std::span<const DrawVertex> vertices,
                            std::span<const uint16_t> indices) {
    Place(vertices);
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
    CloseRun(texture);
}

void DrawList::AddQuads(const TexturePtr& texture, std::span<const DrawVertex> vertices) {
    Place(vertices);
    for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i, i + 2, i + 3);
    }
    CloseRun(texture);
}

void DrawList::Clear() {
    transform_ = Mat4(1);
    clip_.reset();
    tint_ = {};
    material_ = nullptr;
    vertices_.clear();
    runs_.clear();
}

void DrawList::Place(std::span<const DrawVertex> vertices) {
    const Vec3 right(transform_[0]), up(transform_[1]), origin(transform_[3]);
    // The material's colour goes into the vertices here, so whoever draws the run must not apply
    // it again.
    const Color tint = material_ ? tint_ * material_->color : tint_;
    placed_.clear();
    for (const DrawVertex& vertex : vertices)
        placed_.push_back({origin + right * vertex.position.x + up * vertex.position.y, vertex.uv,
                           Texel::Of(vertex.color * tint)});
}

void DrawList::AddTriangle(size_t first, size_t second, size_t third) {
    // Indices come from the caller; at() throws for one past the placed vertices.
    const Vertex &a = placed_.at(first), &b = placed_.at(second), &c = placed_.at(third);
    if ((a.color.a | b.color.a | c.color.a) == 0) return;
    if (clip_) {
        // Corners that share a side put the whole triangle beyond it, and corners beyond no side
        // need no cut. A triangle between these cases may still miss the rectangle; Cut then
        // leaves nothing.
        const int beyondA = Beyond(*clip_, a), beyondB = Beyond(*clip_, b), beyondC = Beyond(*clip_, c);
        if (clip_->Empty() || (beyondA & beyondB & beyondC)) return;
        if (beyondA | beyondB | beyondC) return AddCut(vertices_, {{a, b, c}, 3}, *clip_);
    }
    vertices_.insert(vertices_.end(), {a, b, c});
}

void DrawList::CloseRun(const TexturePtr& texture) {
    // Runs adjoin, so this one starts where the last ended. If every triangle was dropped, no run
    // is added.
    const size_t first = runs_.empty() ? 0 : runs_.back().first + runs_.back().count;
    if (first == vertices_.size()) return;
    runs_.push_back({texture ? texture : Texture::White(), material_, first, vertices_.size() - first});
}

}  // namespace pw
