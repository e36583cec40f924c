#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/gl/surface.h"
#include "engine/world/renderers/mesh_renderer.h"

namespace pw {

/// Empty draw lists that keep their memory from frame to frame.
class DrawListPool {
public:
    DrawList& Take();
    void TakeBackAll();

private:
    std::deque<DrawList> lists_;
    size_t taken_ = 0;
};

/// What one camera, or the overlay, draws in one frame, in its order.
class Pass {
public:
    /// `camera` is null for the overlay.
    Pass(const Camera* camera, DrawListPool& lists);

    /// Whether nothing drawn before it can show through.
    bool HidesAll() const { return covered_ || ClearsAll(); }

    void Draw(gl::Surface& surface, gl::Painter& painter);

private:
    /// A mesh or a draw list.
    struct Item {
        int order = 0;
        float distance = 0;
        const MeshRenderer::Baked* mesh = nullptr;
        const Material* material = nullptr;
        const DrawList* list = nullptr;
        size_t firstRun = 0;
        Mat4 matrix{1};
        bool inWorld = false;
    };

    void GatherLists(DrawListPool& lists);
    void GatherMeshes();
    void DropWhatIsCovered();
    void SortItems();
    bool Takes(const Drawable::Placement& placement) const;
    bool ClearsAll() const;
    bool FillsView() const;
    float DistanceTo(Vec3 point) const;

    void DrawBackground(gl::Surface& surface, gl::Painter& painter) const;
    void DrawUnorderedMeshes(gl::Painter& painter);
    void DrawProjections(gl::Painter& painter) const;
    void ApplyScreenEffects(gl::Surface& surface, gl::Painter& painter) const;

    const Camera* camera_;
    Mat4 worldToView_{1};
    gl::View view_;
    std::vector<Item> meshes_;  // those of order 0
    std::vector<Item> items_;
    bool covered_ = false;
    bool hasMeshes_ = false;
};

}  // namespace pw
