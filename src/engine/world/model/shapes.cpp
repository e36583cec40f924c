/*
 * Builds solids out of rings: closed loops of points, one loop for each level, which Walls joins
 * with triangles. Prism and Pillar lay their rings from an outline and close ends with AddEnds,
 * while Sphere and Torus only work out a profile and leave the rest to Lathe. Rings joined
 * together must have equally many points in the same order, and must run upwards on an outer wall
 * for it to face outwards. Randomness comes from Noise, which hashes positions and holds no state.
 */
#include "engine/world/model/shapes.h"

#include <algorithm>

namespace pw::Shapes {
namespace {

using Ring = std::vector<Vec3>;

Ring RingAt(const Outline& outline, float y) {
    Ring ring;
    for (const Vec2& point : outline) ring.push_back({point.x, y, point.y});
    return ring;
}

/// Joins rings of equal length, listed upwards. The diagonals alternate.
Mesh Walls(const std::vector<Ring>& rings) {
    Mesh mesh;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring &lower = rings[level - 1], &upper = rings[level];
        for (size_t i = 0; i < lower.size(); ++i) {
            const size_t next = (i + 1) % lower.size();
            // Switches the diagonal from one cell to the next, along the ring and up the levels,
            // like a chessboard.
            const bool rising = (i + level) % 2;
            mesh.AddFacet(lower[i], upper[i], rising ? upper[next] : lower[next]);
            mesh.AddFacet(rising ? lower[i] : upper[i], upper[next], lower[next]);
        }
    }
    return mesh;
}

// Cuts up the plain outline and uses its indices on the rings, so a ring may be moved or inset but
// must match the outline point for point. A null ring leaves that end open.
void AddEnds(Mesh& mesh, const Outline& outline, const Ring* bottom, const Ring* top) {
    for (const auto& [a, b, c] : Outlines::Triangulate(outline)) {
        if (bottom) mesh.AddFacet((*bottom)[a], (*bottom)[b], (*bottom)[c]);
        // X cross Z is -Y, so a triangle in outline order looks down; swapping two corners makes
        // it look up.
        if (top) mesh.AddFacet((*top)[a], (*top)[c], (*top)[b]);
    }
}

Outline Subdivided(const Outline& outline, int pieces) {
    Outline finer;
    // Each side gives its start but not its end, which the next side adds. Four sides in 3 pieces
    // make 12 points.
    for (size_t i = 0; i < outline.size(); ++i)
        for (int piece = 0; piece < pieces; ++piece)
            finer.push_back(glm::mix(outline[i], outline[(i + 1) % outline.size()], float(piece) / pieces));
    return finer;
}

// Mixes high bits into low ones so that near inputs give unlike results. The products are meant to
// wrap.
uint32_t Scrambled(uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

}  // namespace

Mesh Prism(const Outline& outline, float height, const PrismStyle& style) {
    const auto ring = [&](const Outline& points, float y) {
        // Goes from 0 at the bottom to 1 at the top, so taper and lean grow evenly and the bevel
        // rings follow the same slope.
        const float up = y / height + 0.5f;
        Outline moved;
        for (const Vec2& point : points)
            moved.push_back(point * glm::mix(Vec2(1), style.taper, up) + style.lean * up);
        return RingAt(moved, y);
    };
    // A bevel above half the height would put the lower ring over the upper. With height 2 and
    // bevel 0.25 the rings lie at -1, -0.75, 0.75 and 1.
    const float half = height / 2, bevel = std::min(style.bevel, half);
    std::vector<Ring> rings{ring(outline, bevel - half), ring(outline, half - bevel)};
    if (bevel > 0) {
        const Outline inset = Outlines::Inset(outline, bevel);
        rings.insert(rings.begin(), ring(inset, -half));
        rings.push_back(ring(inset, half));
    }
    Mesh mesh = Walls(rings);
    AddEnds(mesh, outline, &rings.front(), &rings.back());
    return mesh;
}

// Adds no end faces: the profile has to start and end at radius 0, or return to its start, for the
// solid to be closed.
Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    for (const Vec2& point : profile) rings.push_back(RingAt(Outlines::Circle(point.x, sides), point.y));
    return Walls(rings);
}

Mesh Sphere(float radius, int sides, int rings) {
    // The poles are written out, not computed, so that their radius is exactly 0.
    std::vector<Vec2> profile{{0, -radius}};
    for (int i = 1; i < rings; ++i) {
        const float angle = glm::radians(180.f * i / rings);
        profile.push_back(radius * Vec2(std::sin(angle), -std::cos(angle)));
    }
    profile.push_back({0, radius});
    return Lathe(profile, sides);
}

Mesh Torus(float radius, float thickness, int sides, int rings) {
    std::vector<Vec2> profile = Outlines::Circle(thickness / 2, rings);
    // Repeating the first point closes the tube. `radius` reaches the middle of the tube, so 0.5
    // with a thickness of 0.2 reaches out to 0.6.
    profile.push_back(profile.front());
    for (Vec2& point : profile) point.x += radius;
    return Lathe(profile, sides);
}

Mesh Sheet(const Outline& outline) {
    Mesh mesh;
    const Ring ring = RingAt(outline, 0);
    AddEnds(mesh, outline, nullptr, &ring);
    return mesh;
}

Mesh Pillar(Vec2 top, float height, const PillarStyle& style) {
    constexpr float kRingStray = 0.3f;
    constexpr float kEllipseReach = 1.15f;
    const Outline square = Subdivided(Outlines::Rectangle({2, 2}, 0), style.columns);
    // Neighbouring rings each stray by at most 0.3 of the gap between them, so they cannot pass
    // each other. Height 4 with 8 rings has gaps of 0.5 and strays of 0.15.
    const Vec3 stray(style.jitter, kRingStray * height / style.rings, style.jitter);

    std::vector<Ring> rings;
    // Starts at the foot because Walls wants its rings upwards.
    for (int level = style.rings; level >= 0; --level) {
        const float down = float(level) / style.rings;
        Ring& ring = rings.emplace_back();
        for (const Vec2& corner : square) {
            // The root brings the rounding in early: a quarter of the way down, half of it is
            // there.
            const Vec2 shape =
                glm::mix(corner, glm::normalize(corner) * kEllipseReach, style.round * std::sqrt(down));
            const Vec2 flat = shape * top / 2.f * glm::mix(1.f, style.spread, down);
            const Vec3 point(flat.x, -height * down, flat.y);
            // The top ring stays exact, so it keeps the size asked for and lies flat.
            ring.push_back(level == 0 ? point : point + Noise(point, style.seed) * stray);
        }
    }
    Mesh mesh = Walls(rings);
    // Only the top is closed; the foot stays open.
    AddEnds(mesh, square, nullptr, &rings.back());
    return mesh;
}

Mesh Jittered(const Mesh& mesh, float distance, uint32_t seed) {
    const auto moved = [&](size_t index) {
        // The shift depends on the position alone, so corners shared by several facets move
        // together and no gap opens.
        const Vec3 point = mesh.vertices[mesh.indices[index]].position;
        return point + Noise(point, seed) * distance;
    };
    Mesh rough;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        rough.AddFacet(moved(i), moved(i + 1), moved(i + 2));
    return rough;
}

Vec3 Noise(Vec3 point, uint32_t seed) {
    constexpr float kGrid = 4096;
    uint32_t bits = Scrambled(seed);
    // Snapping to a grid of 1/4096 lets positions that differ by a rounding error nearly always
    // get the same shift. Hashing one axis after another makes the order of the coordinates
    // matter.
    for (int axis = 0; axis < 3; ++axis) bits = Scrambled(bits + uint32_t(std::lround(point[axis] * kGrid)));
    // Three 10-bit pieces, one for each axis: 0 becomes -1 and 1023 becomes 1.
    return Vec3(bits & 1023, bits >> 10 & 1023, bits >> 20 & 1023) / 511.5f - 1.f;
}

}  // namespace pw::Shapes
