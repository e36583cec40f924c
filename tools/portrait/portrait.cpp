/*
 * Paints a mesh on the CPU with a depth buffer. The mesh becomes lit triangles in view space,
 * which are fitted into a picture of twice the final size and filled nearest-first by depth test;
 * the outline is then drawn from the depths, and halving the picture smooths its edges. Fill and
 * Outline do not check picture bounds: they count on the margin that FitInto leaves.
 */
#include "portrait.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/world/atmosphere.h"

namespace pw {
namespace {

// Also marks a sample that no facet has covered, which is how Outline tells the model from the
// empty ground.
constexpr float kFar = std::numeric_limits<float>::max();
constexpr Vec3 kViewAngles{20, 232, 0};
constexpr Vec3 kTowardsLight{-0.25f, 0.75f, -0.6f};  // as the viewer sees it
constexpr float kOutlineShare = 0.016f;              // of the width
constexpr float kEdgeDepth = 0.045f;                 // a part this far in front of another gets a line
constexpr float kEdgeInk = 0.75f;
const Color kInk = Color::FromHex(0x2B2F4A);

struct Corner {
    Vec3 place;  // X right, Y down, Z away
    Color color;
};
using Facet = std::array<Corner, 3>;

/// The picture at twice its final size.
struct Samples {
    // At(0, down) is the first index past the picture, and so the sample count. It reads width,
    // which therefore has to be declared before colors, as colors has to be before depths.
    Samples(int across, int down)
        : width(across), height(down), colors(At(0, down)), depths(colors.size(), kFar) {}

    size_t At(int x, int y) const { return static_cast<size_t>(y * width + x); }

    int width, height;
    std::vector<Texel> colors;
    std::vector<float> depths;
};

// A corner without a normal keeps its plain colour. The added 0.25 lets light reach a little past
// the side: a normal square to the light still gets a quarter of the way from shade to light, and
// full shade starts at a dot product of -0.25.
Color Lit(Color color, Vec3 normal) {
    if (normal == Vec3(0)) return color;
    const Lighting lighting;
    const float share = glm::dot(glm::normalize(normal), kTowardsLight) + 0.25f;
    return color * Lerp(lighting.shade, lighting.light, std::clamp(share, 0.f, 1.f));
}

std::vector<Facet> Viewed(const Mesh& model) {
    const Quat toView = glm::inverse(FromEuler(kViewAngles));
    const auto corner = [&](size_t index) {
        const MeshVertex& vertex = model.vertices[model.indices[index]];
        // Only the place is flipped to Y down. The normal stays Y up, as kTowardsLight is.
        return Corner{toView * vertex.position * Vec3(1, -1, 1), Lit(vertex.color, toView * vertex.normal)};
    };
    std::vector<Facet> facets;
    for (size_t i = 0; i < model.indices.size(); i += 3) {
        const Facet facet{corner(i), corner(i + 1), corner(i + 2)};
        // The product is 1 only if all three corners are fully opaque; a single alpha of 0.99
        // drops the facet.
        if (facet[0].color.a * facet[1].color.a * facet[2].color.a == 1) facets.push_back(facet);
    }
    return facets;
}

void FitInto(std::vector<Facet>& facets, Vec2 size, float margin) {
    Vec2 low(kFar), high(-kFar);
    for (const Facet& facet : facets)
        for (const Corner& corner : facet) {
            low = glm::min(low, Vec2(corner.place));
            high = glm::max(high, Vec2(corner.place));
        }
    // The smaller of the two scales is used for both axes, which keeps the proportions. With 921
    // by 761 samples of room, a model 2 wide and 1 high is scaled by 460.5, not 761.
    const Vec2 room = (size - 2 * margin) / (high - low);
    for (Facet& facet : facets)
        for (Corner& corner : facet) {
            const Vec2 fitted =
                (Vec2(corner.place) - (low + high) / 2.f) * std::min(room.x, room.y) + size / 2.f;
            // Depth keeps the model's own units, so kEdgeDepth means the same at every picture
            // size.
            corner.place = {fitted, corner.place.z};
        }
}

/// Twice the area of a, b and the point; positive when they run clockwise.
float Span(const Vec3& a, const Vec3& b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

void Fill(Samples& samples, const Facet& facet) {
    const auto& [a, b, c] = facet;
    const float area = Span(a.place, b.place, c.place.x, c.place.y);
    // Leaves out facets that are turned away or seen edge-on, and keeps the divisions below from
    // dividing by zero.
    if (area <= 0) return;
    // Dropping the fraction rounds down here, since the margin keeps all coordinates positive.
    const glm::ivec2 low(glm::min(a.place, glm::min(b.place, c.place)));
    const glm::ivec2 high(glm::max(a.place, glm::max(b.place, c.place)));
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const float px = static_cast<float>(x), py = static_cast<float>(y);
            // The weight of a corner is the share of the area that lies opposite it. The three add
            // up to 1, and one turns negative outside the facet. Zero counts as inside, so that
            // facets sharing an edge leave no gap between them.
            const float ofA = Span(b.place, c.place, px, py) / area,
                        ofB = Span(c.place, a.place, px, py) / area;
            const float ofC = Span(a.place, b.place, px, py) / area;
            if (ofA < 0 || ofB < 0 || ofC < 0) continue;
            const auto mix = [&](float atA, float atB, float atC) {
                return atA * ofA + atB * ofB + atC * ofC;
            };
            const float depth = mix(a.place.z, b.place.z, c.place.z);
            // Smaller depths are nearer. At equal depth the facet that was filled first stays.
            if (depth >= samples.depths[samples.At(x, y)]) continue;
            samples.depths[samples.At(x, y)] = depth;
            samples.colors[samples.At(x, y)] =
                Texel::Of({mix(a.color.r, b.color.r, c.color.r), mix(a.color.g, b.color.g, c.color.g),
                           mix(a.color.b, b.color.b, c.color.b)});
        }
}

/// Inks what lies within `radius` of the model's edge, and thinner where one part stands before another.
void Outline(Samples& samples, int radius) {
    const Texel ink = Texel::Of(kInk);
    // Blending starts from this copy because the discs of neighbouring samples overlap: blending
    // into the result again and again would turn the thin lines into solid ink.
    const std::vector<Texel> plain = samples.colors;
    const auto inkBehind = [&](int x, int y, int reach, float behind) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const size_t at = samples.At(x + dx, y + dy);
                // Keeps to a disc and spares whatever is nearer than `behind`. With kFar only
                // empty samples are inked, so the outer line lies wholly outside the model.
                if (dx * dx + dy * dy > reach * reach || samples.depths[at] < behind) continue;
                samples.colors[at] =
                    plain[at].a == 0 ? ink : Texel::Of(Lerp(plain[at].Straight(), kInk, kEdgeInk));
            }
    };
    // The border left out keeps each disc inside the picture. It misses no part of the model,
    // whose margin is wider than the radius.
    for (int y = radius; y < samples.height - radius; ++y)
        for (int x = radius; x < samples.width - radius; ++x) {
            const float* depth = &samples.depths[samples.At(x, y)];
            if (*depth == kFar) continue;
            // The farthest of the four neighbours decides: an empty one makes this the model's
            // edge, and one farther back by more than kEdgeDepth makes it a step between parts.
            const float beside = std::max({depth[-1], depth[1], depth[-samples.width], depth[samples.width]});
            if (beside == kFar)
                inkBehind(x, y, radius, kFar);
            else if (beside > *depth + kEdgeDepth)
                inkBehind(x, y, radius / 3, *depth + kEdgeDepth);
        }
}

}  // namespace

TexturePtr PaintPortrait(const Mesh& model, int width, int height) {
    Samples samples(2 * width, 2 * height);
    const float outline = kOutlineShare * static_cast<float>(samples.width);
    std::vector<Facet> facets = Viewed(model);
    FitInto(facets, {samples.width, samples.height}, outline + 4);
    for (const Facet& facet : facets) Fill(samples, facet);
    Outline(samples, static_cast<int>(outline));

    Texture large(samples.width, samples.height);
    large.Write({0, 0, samples.width, samples.height}, samples.colors);
    return large.Halved();
}

TexturePtr Greyed(const Texture& picture) {
    const Color lightest = Color::FromHex(0xB4BCDA), darkest = Color::FromHex(0x191B30);
    const TexturePtr grey = Texture::Create(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Color color = picture.Pixel(x, y);
            // The weights add up to 1, so black becomes the darkest tone, white the lightest, and
            // pure green lands halfway.
            const float brightness = 0.35f * color.r + 0.5f * color.g + 0.15f * color.b;
            grey->SetPixel(x, y, Lerp(darkest, lightest, brightness).WithAlpha(color.a));
        }
    return grey;
}

}  // namespace pw
