/*
 * Turns one XML element into a finished mesh. ReadPrimitive finds the element's name in a table,
 * checks its attributes against that row, and calls the row's build function, which reads the
 * sizes and hands them to Shapes. The result is then laid along an axis, jittered, painted and
 * given its final normals, in that order, because each step works on what the one before it left.
 * Bad input ends in a failure that names the element's problem, not in a substitute shape.
 */
#include "engine/world/model/primitives.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/world/model/shapes.h"

namespace pw {
namespace {

// Attributes that every shape takes, whatever its row in the table lists. They are read after the
// shape is built, except `seed`, which Pillar reads as well.
constexpr std::string_view kFinish =
    "axis jitter seed smooth glow uv color top-color bottom-color stripe-color stripe vary";

// One seed drives a pillar's roughness, the jitter and the varied brightness, so changing it
// changes all three.
uint32_t SeedOf(const XmlElement& e) { return uint32_t(e.Get("seed", 1)); }

std::vector<Vec2> PointsOf(const XmlElement& e) {
    std::vector<Vec2> points;
    for (const std::string_view point : Split(e.Find("points").value_or(""), ','))
        ParseField(Trimmed(point), points.emplace_back());
    return points;
}

Mesh PrismOf(const XmlElement& e, const Outline& outline, float height) {
    // Prism divides by the height, so zero must not get through. ReadPrimitive runs the builders
    // inside Attempt, which is why a plain exception is enough here.
    if (height <= 0) throw std::invalid_argument("its height must be above zero");
    return Shapes::Prism(outline, height,
                         {e.Get("bevel", 0.f), e.Get("taper", Vec2(1)), e.Get("lean", Vec2(0))});
}

Outline CircleOf(const XmlElement& e) {
    return Outlines::Circle(e.Get("radius", 0.5f), CountOf(e, "sides", 12, 3));
}

Mesh Box(const XmlElement& e) {
    const Vec3 size = e.Get("size", Vec3(1));
    // The outline lies in X and Z, so the middle number of `size` becomes the height.
    return PrismOf(e, Outlines::Rectangle({size.x, size.z}, e.Get("round", 0.f)), size.y);
}

Mesh Cylinder(const XmlElement& e) { return PrismOf(e, CircleOf(e), e.Get("height", 1.f)); }

Mesh Extrude(const XmlElement& e) { return PrismOf(e, Outlines::Through(PointsOf(e)), e.Get("height", 1.f)); }

Mesh Cone(const XmlElement& e) {
    const float half = e.Get("height", 1.f) / 2;
    // Runs from the middle of the base out to the rim and up to the tip. Both ends have radius 0,
    // which closes the solid without separate end faces.
    return Shapes::Lathe({{0, -half}, {e.Get("radius", 0.5f), -half}, {0, half}}, CountOf(e, "sides", 8, 3));
}

Mesh Sphere(const XmlElement& e) {
    return Shapes::Sphere(e.Get("radius", 0.5f), CountOf(e, "sides", 8, 3), CountOf(e, "rings", 6, 2));
}

Mesh Torus(const XmlElement& e) {
    return Shapes::Torus(e.Get("radius", 0.5f), e.Get("thickness", 0.2f), CountOf(e, "sides", 16, 3),
                         CountOf(e, "rings", 6, 3));
}

Mesh Lathe(const XmlElement& e) { return Shapes::Lathe(PointsOf(e), CountOf(e, "sides", 12, 3)); }

Mesh Pillar(const XmlElement& e) {
    // The fallbacks come from the struct's own defaults, so a change there reaches the models too.
    // Its jitter is read from `rough`, since `jitter` already names the finish that moves every
    // corner, the top included.
    const Shapes::PillarStyle usual;
    return Shapes::Pillar(
        e.Get("size", Vec2(1)), e.Get("height", 4.f),
        {e.Get("spread", usual.spread), e.Get("round", usual.round), e.Get("rough", usual.jitter),
         CountOf(e, "columns", usual.columns, 1), CountOf(e, "rings", usual.rings, 1), SeedOf(e)});
}

Mesh Quad(const XmlElement& e) {
    return Shapes::Sheet(Outlines::Rectangle(e.Get("size", Vec2(1)), e.Get("round", 0.f)));
}

Mesh Disc(const XmlElement& e) { return Shapes::Sheet(CircleOf(e)); }

/// A soft dark ellipse on the ground.
Mesh Shadow(const XmlElement& e) {
    constexpr float kCore = 0.28f, kRim = 0.5f;
    constexpr Color kShade = Color::FromHex(0x1B3A4A);
    const Vec2 size = e.Get("size", Vec2(1));
    const float strength = e.Get("strength", 0.3f);
    // Listed from the rim inwards, so that the flat disc looks up.
    Mesh mesh = Shapes::Lathe({{kRim, 0}, {kCore, 0}, {0, 0}}, 16);
    for (MeshVertex& vertex : mesh.vertices) {
        // The limit of 0.39 falls between the two circles: the core and the middle get the full
        // strength and the rim gets none, which makes the soft edge. This must come before the
        // stretching below, as it measures distance in the unstretched circle.
        vertex.color = kShade.WithAlpha(glm::length(vertex.position) < (kCore + kRim) / 2 ? strength : 0);
        vertex.position *= Vec3(size.x, 1, size.y);
    }
    return mesh;
}

// A new shape needs a build function and a row here. An attribute that the function reads but the
// row leaves out would be refused before the function runs.
constexpr struct Primitive {
    std::string_view name, attributes;
    Mesh (*build)(const XmlElement&);
} kPrimitives[] = {{"Box", "size round bevel taper lean", Box},
                   {"Cylinder", "radius height sides bevel taper lean", Cylinder},
                   {"Extrude", "points height bevel taper lean", Extrude},
                   {"Cone", "radius height sides", Cone},
                   {"Sphere", "radius sides rings", Sphere},
                   {"Torus", "radius thickness sides rings", Torus},
                   {"Lathe", "points sides", Lathe},
                   {"Pillar", "size height spread round rough columns rings", Pillar},
                   {"Quad", "size round", Quad},
                   {"Disc", "radius sides", Disc},
                   {"Shadow", "size strength", Shadow}};

/// Lays a shape built round Y along another axis. Its X and Z become Z and Y, or X and Y.
Mesh AlongAxis(const Mesh& mesh, int axis) {
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // The columns say where X, Y and Z go. Each basis is a pure rotation, hence the minus sign in
    // the last: without it the shape would be mirrored and its facets turned inside out. The top
    // of a shape laid along z therefore points to -Z.
    const glm::mat3 bases[] = {{z, x, y}, {x, y, z}, {x, -z, y}};
    Mesh laid;
    laid.Append(mesh, Mat4(bases[axis]));
    return laid;
}

/// Stretches the texture once over the shape as seen from each side.
Vec2 ProjectedUv(Vec3 share, Vec3 normal) {
    const Vec3 facing = glm::abs(normal);
    // Ties go to the view from above. V is flipped, so the highest point of a wall gets 0.
    if (facing.y >= facing.x && facing.y >= facing.z) return {share.x, 1 - share.z};
    return {facing.x > facing.z ? share.z : share.x, 1 - share.y};
}

// Needs the mesh in its final pose, since stripes, gradient and upward faces are judged by world Y
// within its bounds. It also needs flat normals, so smoothing and glow come afterwards.
void Paint(Mesh& mesh, const XmlElement& e) {
    constexpr float kFacesUp = 0.7f;
    const Color color = e.Get("color", Color()), top = e.Get("top-color", color);
    const Color bottom = e.Get("bottom-color", color), stripeColor = e.Get("stripe-color", color);
    const float stripe = e.Get("stripe", 0.f), vary = e.Get("vary", 0.f);
    const auto fixedUv = e.Find("uv") ? std::optional(e.Get("uv", Vec2(0))) : std::nullopt;
    const uint32_t seed = SeedOf(e);
    const Bounds bounds = mesh.GetBounds();
    // A flat shape such as Quad has no height; the floor avoids dividing by zero and leaves its
    // share.y at 0, so it takes the bottom colour.
    const Vec3 size = glm::max(bounds.Size(), 1e-6f);

    // Relies on each facet owning three vertices in a row, as colours are set for a whole facet at
    // a time.
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const std::span facet(&mesh.vertices[i], 3);
        const Vec3 middle = (facet[0].position + facet[1].position + facet[2].position) / 3.f;
        // Bands are counted from the top by the facet's middle, so no facet is split. With a
        // stripe of 0.5, facets up to 0.5 below the top are plain and those from 0.5 to 1 are
        // striped.
        const bool striped = stripe > 0 && std::fmod(bounds.max.y - middle.y, 2 * stripe) >= stripe;
        const float brightness = 1 + vary * Shapes::Noise(middle, seed).x;
        for (MeshVertex& vertex : facet) {
            const Vec3 share = (vertex.position - bounds.min) / size;
            Color paint = Lerp(bottom, striped ? stripeColor : color, share.y);
            // Without a bottom colour of its own the blend would wash the stripes out towards the
            // foot, so they take their full colour. The top colour comes last and wins over both.
            if (bottom == color && striped) paint = stripeColor;
            if (top != color && vertex.normal.y > kFacesUp) paint = top;
            // Multiplied, not replaced, so that the shades Shadow has set still count. A `vary` of
            // 0.2 gives a brightness from 0.8 to 1.2.
            vertex.color = vertex.color * paint * Color{brightness, brightness, brightness};
            vertex.uv = fixedUv.value_or(ProjectedUv(share, vertex.normal));
        }
    }
}

}  // namespace

Mesh ReadPrimitive(const XmlElement& element, std::string_view alsoAllowed) {
    const Primitive* primitive =
        std::find_if(std::begin(kPrimitives), std::end(kPrimitives),
                     [&](const Primitive& known) { return known.name == element.name; });
    // The lines below use `primitive`, so they depend on Fail throwing.
    if (primitive == std::end(kPrimitives)) element.Fail(fmt::format("there is no shape {}", element.name));
    element.AllowOnly(fmt::format("{} {} {}", primitive->attributes, kFinish, alsoAllowed));
    if (!element.children.empty()) element.Fail("a shape holds no elements");

    Mesh mesh;
    element.Attempt(element.name, [&] { mesh = primitive->build(element); });
    if (const auto axis = element.Find("axis")) mesh = AlongAxis(mesh, AxisOf(element, *axis));
    // Jittered rebuilds the facets from their positions alone, so colours and texture coordinates
    // have to be given later.
    if (element.Find("jitter")) mesh = Shapes::Jittered(mesh, element.Get("jitter", 0.f), SeedOf(element));
    Paint(mesh, element);
    if (element.Get("smooth", false)) mesh.SmoothNormals();
    if (element.Get("glow", false))
        for (MeshVertex& vertex : mesh.vertices) vertex.normal = Vec3(0);
    return mesh;
}

int CountOf(const XmlElement& element, std::string_view attribute, int fallback, int least) {
    constexpr int kMost = 128;
    const int count = element.Get(attribute, fallback);
    // The fallback goes through the same check as a written value.
    if (count < least || count > kMost)
        element.Fail(fmt::format("{} goes from {} to {}", attribute, least, kMost));
    return count;
}

int AxisOf(const XmlElement& element, std::string_view name) {
    if (name != "x" && name != "y" && name != "z") element.Fail(fmt::format("there is no axis \"{}\"", name));
    // Works because the three letters follow one another; the check above also rules out an empty
    // name.
    return name[0] - 'x';
}

}  // namespace pw
