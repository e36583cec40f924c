/*
 * Turns meshes into lit triangles in world space and keeps them until something they depend on
 * changes. Enabled renderers enter a list for the run, which Shown() gives out. Bake() tests the
 * view, compares the present recipe with the last one, and calls Rebake() only where they differ.
 */
#include "engine/world/renderers/mesh_renderer.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/components/fields.h"
#include "engine/world/model/model.h"

namespace pw {
namespace {

struct ShownMeshes : std::vector<Ref<MeshRenderer>> {};

// Unlike the inverse, this turns normals rightly also when a scale is zero.
glm::mat3 ForNormals(const glm::mat3& m, bool mirrored) {
    // The cofactors are the inverse transpose times the determinant, so a mirroring matrix flips
    // their sign. A scale of (2, 1, 1) gives (1, 2, 2); LightOn() divides the length out again.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return mirrored ? -cofactors : cofactors;
}

/// The light reaches a little way round, so that facets in the shade still differ.
Color LightOn(Vec3 normal, Vec3 towardsLight, const Lighting& lighting) {
    constexpr float kReachRound = 0.25f;
    const float length = glm::length(normal);
    if (length == 0) return {};
    // Facing the light gives 1.25, cut to 1; edge-on gives 0.25; from a cosine of -0.25 on it is
    // all shade.
    const float share = std::clamp(glm::dot(normal, towardsLight) / length + kReachRound, 0.f, 1.f);
    return Lerp(lighting.shade, lighting.light, share).WithAlpha(1);
}

}  // namespace

PW_COMPONENT(MeshRenderer);

const std::vector<Ref<MeshRenderer>>& MeshRenderer::Shown() { return PerRun<ShownMeshes>(); }

Bounds MeshRenderer::WorldBounds() const { return LocalBounds().Transformed(GetNode().WorldMatrix()); }

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("model", mesh_);
    fields("texture", material.texture);
    fields("tiling", material.tiling);
    fields("offset", material.offset);
    fields("wrap", wrap_);
}

const MeshRenderer::Baked* MeshRenderer::Bake(const Mat4& worldToClip, const Lighting& lighting) {
    const Mat4 matrix = GetNode().DrawMatrix();
    if (!LocalBounds().MayBeSeen(worldToClip * matrix)) return nullptr;
    // Meshes compare by pointer, so an edit in place goes unseen until NoteMeshEdited() clears the
    // remembered one.
    if (Recipe recipe{mesh_, matrix, ShownMaterial(), lighting}; recipe != recipe_) Rebake(std::move(recipe));
    return &baked_;
}

void MeshRenderer::OnCreate() {
    if (material.texture && wrap_ != TextureWrap::Clamp) material.texture->SetWrap(wrap_);
}

void MeshRenderer::OnEnable() { PerRun<ShownMeshes>().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(PerRun<ShownMeshes>(), Ref<MeshRenderer>(this)); }

const Bounds& MeshRenderer::LocalBounds() const {
    if (measured_ != mesh_) bounds_ = mesh_ ? mesh_->GetBounds() : Bounds();
    measured_ = mesh_;
    return bounds_;
}

void MeshRenderer::Rebake(Recipe recipe) {
    const Material& material = recipe.material;
    const bool mirrored = glm::determinant(glm::mat3(recipe.matrix)) < 0;
    const glm::mat3 forNormals = ForNormals(recipe.matrix, mirrored);
    const Vec3 towardsLight = glm::normalize(recipe.lighting.towardsLight);
    const auto place = [&](size_t index) {
        const MeshVertex& vertex = mesh_->vertices.at(mesh_->indices[index]);
        Color color = vertex.color * material.color;
        if (material.shading == Shading::Lit)
            color = color * LightOn(forNormals * vertex.normal, towardsLight, recipe.lighting);
        return DrawList::Vertex{TransformPoint(recipe.matrix, vertex.position),
                                vertex.uv * material.tiling + material.offset, Texel::Of(color)};
    };

    baked_.solid.clear();
    baked_.seeThrough.clear();
    // Adding to i, not subtracting from the unsigned size, keeps an empty mesh from wrapping
    // round.
    for (size_t i = 0; i + 2 < mesh_->indices.size(); i += 3) {
        // Mirroring reverses the winding, so the last two corners swap: i, i + 2, i + 1.
        const DrawList::Vertex a = place(i), b = place(i + 1 + mirrored), c = place(i + 2 - mirrored);
        // The bitwise and yields 255 only if all three alphas are 255.
        const bool solid =
            material.blending == Blending::Opaque && (a.color.a & b.color.a & c.color.a) == 255;
        auto& vertices = solid ? baked_.solid : baked_.seeThrough;
        vertices.insert(vertices.end(), {a, b, c});
    }
    // Moved only now, because material and place() refer into recipe until here.
    recipe_ = std::move(recipe);
}

}  // namespace pw
