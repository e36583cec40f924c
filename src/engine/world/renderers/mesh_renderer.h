#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/world/atmosphere.h"
#include "engine/world/mesh.h"
#include "engine/world/renderers/renderer.h"

namespace pw {

/// Shows a model, or a mesh made by code. Disabling it hides this mesh and not its node's children.
class MeshRenderer : public Renderer {
public:
    const MeshPtr& GetMesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

    /// To be called by the owner of a mesh that is shared with no other, after editing it in place.
    void NoteMeshEdited() { recipe_.mesh = measured_ = nullptr; }

    Bounds WorldBounds() const override;
    void Describe(Fields& fields) override;

    // The renderer's side.

    /// The triangles as they stand in the world, lit and coloured. In this form all meshes of one
    /// texture share a draw call, and one that stands still costs only a copy.
    struct Baked {
        std::vector<DrawList::Vertex> solid, seeThrough;
    };

    static const std::vector<Ref<MeshRenderer>>& Shown();

    /// Null when it lies outside the view.
    const Baked* Bake(const Mat4& worldToClip, const Lighting& lighting);

protected:
    void OnCreate() override;

private:
    /// All that the baked triangles depend on.
    struct Recipe {
        MeshPtr mesh;
        Mat4 matrix;
        Material material;
        Lighting lighting;

        bool operator==(const Recipe&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    const Bounds& LocalBounds() const;
    void Rebake(Recipe recipe);

    MeshPtr mesh_;
    TextureWrap wrap_ = TextureWrap::Clamp;
    mutable MeshPtr measured_;
    mutable Bounds bounds_;
    Recipe recipe_;
    Baked baked_;
};

}  // namespace pw
