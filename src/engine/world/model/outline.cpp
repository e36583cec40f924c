/*
 * Makes flat polygons, shrinks them and cuts them into triangles. All of it leans on anticlockwise
 * order: the inside then lies to the left of each side, which the normals of Inset and the ear
 * test of Triangulate assume. Through brings listed points into that order, while Circle and
 * Rectangle get it by stepping through growing angles.
 */
#include "engine/world/model/outline.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace pw::Outlines {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Turns the side a quarter to the left: (0,0) to (1,0) gives (0,1). The points must differ, or
// there is no length to divide by.
Vec2 InwardNormal(Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); }

bool IsEar(const Outline& outline, const std::vector<size_t>& left, std::array<size_t, 3> ear) {
    constexpr float kFlat = 1e-7f;
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const float turn = Cross(b - a, c - b);
    // An almost straight corner is cut off at once as a sliver; one that turns clockwise is no
    // ear.
    if (turn < kFlat) return turn > -kFlat;
    return std::none_of(left.begin(), left.end(), [&](size_t index) {
        const Vec2 p = outline[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Outline Through(std::vector<Vec2> points) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    if (points.size() < 3) throw std::invalid_argument("an outline needs three points");
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise list.
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::reverse(points.begin(), points.end());
    return points;
}

Outline Circle(float radius, int sides) {
    Outline outline;
    // Four sides put corners at 135, 225, 315 and 405 degrees; the half step is what turns a side
    // to the top.
    for (int i = 0; i < sides; ++i) outline.push_back(radius * Direction(90 + 360 * (i + 0.5f) / sides));
    return outline;
}

Outline Rectangle(Vec2 size, float round) {
    constexpr float kMostRound = 0.49f;
    // Stopping short of half the shorter side keeps neighbouring arcs from meeting in repeated
    // points.
    round = std::min(round, kMostRound * std::min(size.x, size.y));
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const int steps = round > 0 ? 3 : 1;
    Outline outline;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step < steps; ++step)
            outline.push_back(corners[corner] * (size / 2.f - round) +
                              round * Direction(90.f * corner + 45.f * step));
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float kSharpestMitre = 0.3f;
    const size_t count = outline.size();
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = InwardNormal(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = InwardNormal(outline[i], outline[(i + 1) % count]);
        // At a square corner the normals' dot is 0, so the point moves by `distance` along both.
        // The floor on the divisor keeps a needle-sharp corner from shooting far away. One point
        // comes out for each that went in, in the same order, and Prism relies on that.
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpestMitre));
    }
    return inset;
}

std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    // A square gives {3,0,1}, then {3,1,2}. `misses` counts the corners refused since the last
    // cut; more of them than corners left means no ear exists, and the loop would never end.
    for (size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const std::array<size_t, 3> ear{left[(at + left.size() - 1) % left.size()], left[at],
                                        left[(at + 1) % left.size()]};
        if (IsEar(outline, left, ear)) {
            triangles.push_back(ear);
            left.erase(left.begin() + at);
            misses = 0;
        } else if (++at, ++misses > left.size()) {
            throw std::invalid_argument("the outline crosses itself");
        }
    }
    return triangles;
}

}  // namespace pw::Outlines
