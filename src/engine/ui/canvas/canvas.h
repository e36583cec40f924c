#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "engine/graphics/drawable.h"
#include "engine/ui/canvas/canvas_part.h"

namespace pw {

/// Overlay lies over every camera, in screen pixels; Camera fills one camera's view; World is placed freely.
PW_ENUM(CanvasMode, Overlay, Camera, World);

/// Draws the graphics under its node. The outermost canvas sizes and places that node; one inside it can
/// hide its part of the tree or give it a sorting order of its own.
class Canvas final : public CanvasPart, private Drawable {
public:
    /// The canvases that are drawn in their own right, from the bottom to the top.
    static std::vector<Ref<Canvas>> Drawn();

    /// Follows the screen and the cameras; the engine calls it every frame.
    static void FitAll();

    CanvasMode Mode() const { return mode_; }
    void SetMode(CanvasMode mode);

    /// Without one, a canvas in camera mode is an overlay.
    Ref<Camera> WorldCamera() const { return camera_; }
    void SetWorldCamera(Ref<Camera> camera);

    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    /// In camera mode: lets meshes that are nearer than its plane hide it.
    void SetBehindMeshes(bool behind) { behindMeshes_ = behind; }

    /// Higher is drawn later.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Whether its sorting order holds although it lies inside another canvas.
    bool OwnOrder() const { return ownOrder_; }
    void SetOwnOrder(bool own);

    /// The outermost canvas, whose mode and camera hold.
    Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    bool IsOverlay() const;

    /// The camera through which it is seen and hit; none for an overlay.
    Ref<Camera> EventCamera() const;

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const { return Root().scaleFactor_; }

    /// Sizes and places the root rectangle now.
    void Fit();

    /// Whether it is drawn before the other; both must be drawn in their own right.
    bool LiesUnder(const Canvas& other) const;

    /// The tree revision at which its graphics last learnt their draw depths; see Graphic::DrawDepth.
    uint64_t& DepthsRevision() { return depthsRevision_; }

    void Describe(Fields& fields) override;
    void Modify(CanvasState& state) override;

protected:
    void OnCreate() override { Fit(); }
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

private:
    Placement Place() const override;
    void Draw(DrawList& list, const Camera* camera) override;
    void Refresh();

    CanvasMode mode_ = CanvasMode::Overlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool ownOrder_ = false;
    bool behindMeshes_ = false;
    float scaleFactor_ = 1;
    uint64_t depthsRevision_ = 0;
};

}  // namespace pw
