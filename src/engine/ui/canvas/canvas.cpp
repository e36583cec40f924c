/*
 * Sizes and places root canvases and draws the graphics under each canvas that sorts by itself.
 * Refresh keeps the run's list of those canvases; FitAll goes through it to fit the roots, and
 * Drawn sorts a copy of it from bottom to top. Drawing sends a Painter down the tree with the
 * state that Modify changes on the way. Mode and camera are taken from the root, so a nested
 * canvas follows it.
 */
#include "engine/ui/canvas/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/platform/display/screen.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {

PW_COMPONENT(Canvas);

namespace {

/// The running canvases that sort by themselves, in the order they were shown.
struct ShownCanvases : std::vector<Ref<Canvas>> {};

class Painter final : public CanvasWalk {
public:
    Painter(const Canvas& canvas, DrawList& list) : canvas_(canvas), list_(list) {}

private:
    // A nested canvas with its own order has put itself into `state.canvas`, so the walk stops
    // there and leaves that part to its own Draw. A branch faded to nothing is skipped whole.
    bool Enters(Node&, const CanvasState& state) override {
        return state.canvas == &canvas_ && state.tint.a > 0;
    }

    void Visit(Graphic& graphic, const CanvasState& state, int) override {
        // Enters does not look at the graphic's own alpha, so a clear graphic is skipped here
        // without cutting off the nodes under it.
        if (state.tint.a <= 0 || graphic.GetColor().a <= 0) return;
        list_.SetTransform(state.matrix);
        list_.SetClip(state.clip);
        list_.SetTint(state.tint);
        list_.SetMaterial(graphic.GetMaterial());
        Guarded("drawing a graphic", [&] { graphic.Draw(list_); });
    }

    const Canvas& canvas_;
    DrawList& list_;
};

/// Touches only what differs, so that a still frame leaves the world matrices alone.
void PlaceRoot(Node& node, Vec2 size, Vec3 position, Quat rotation, float scale) {
    // Callers pass the centre of the screen or of the view as the position, so the pivot must be
    // in the middle.
    if (node.Rect().Pivot() != Vec2(0.5f)) node.Rect().SetPivot(Vec2(0.5f));
    if (node.Rect().Size() != size) node.Rect().SetSize(size);
    Vec3 scales(scale);
    // The pose asked for is in world terms, but the node stores local ones. A scale of 2 under a
    // parent of world scale 4 becomes 0.5.
    if (const Ref<Node> parent = node.Parent()) {
        position = parent->ToLocal(position);
        rotation = glm::inverse(parent->Rotation()) * rotation;
        scales /= parent->WorldScale();
    }
    if (node.LocalPosition() != position) node.SetLocalPosition(position);
    if (node.LocalRotation() != rotation) node.SetLocalRotation(rotation);
    if (node.LocalScale() != scales) node.SetLocalScale(scales);
}

}  // namespace

std::vector<Ref<Canvas>> Canvas::Drawn() {
    // A copy, because the order of the list itself is the last tie-break in LiesUnder and must not
    // be sorted away.
    std::vector<Ref<Canvas>> drawn = PerRun<ShownCanvases>();
    std::erase_if(drawn, [](const Ref<Canvas>& canvas) { return !CanvasWalk::StateOf(canvas->GetNode()); });
    std::ranges::sort(drawn, [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->LiesUnder(*b); });
    return drawn;
}

void Canvas::FitAll() {
    const auto& shown = PerRun<ShownCanvases>();
    // Goes by index and reads the size each round, as iterators would not survive a change of the
    // list during a fit.
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->Fit();
}

bool Canvas::LiesUnder(const Canvas& other) const {
    const auto rank = [](const Canvas& canvas) {
        const auto& shown = PerRun<ShownCanvases>();
        const Ref<Camera> camera = canvas.EventCamera();
        // Compared from left to right: overlays last, then camera depth, sorting order and order
        // of showing. Order 5 at camera depth 0 therefore lies under order 0 at depth 1.
        return std::tuple(canvas.IsOverlay(), camera ? camera->depth : 0, canvas.sortingOrder_,
                          std::ranges::find(shown, &canvas, &Ref<Canvas>::Get) - shown.begin());
    };
    return rank(*this) < rank(other);
}

void Canvas::SetMode(CanvasMode mode) {
    mode_ = mode;
    Fit();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    camera_ = camera;
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    Fit();
}

void Canvas::SetOwnOrder(bool own) {
    ownOrder_ = own;
    // This flag decides whether a nested canvas belongs in the list of shown ones.
    Refresh();
}

Canvas& Canvas::Root() const {
    const Ref<Node> parent = GetNode().Parent();
    // Starts at the parent so that the search cannot find this canvas itself, which would recurse
    // without end.
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : const_cast<Canvas&>(*this);
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Root();
    return root.mode_ == CanvasMode::Overlay || (root.mode_ == CanvasMode::Camera && !root.camera_);
}

Ref<Camera> Canvas::EventCamera() const {
    if (IsOverlay()) return nullptr;
    // Only a world canvas without a camera falls back to the main one; IsOverlay has already taken
    // camera mode without a camera.
    return Root().camera_ ? Root().camera_ : Camera::Main();
}

void Canvas::Fit() {
    Node& node = GetNode();
    if (mode_ == CanvasMode::World || !node.ActiveInHierarchy() || !IsRoot()) return;
    // The mode here is Overlay or Camera, so when this is no overlay `camera_` is set. At least
    // one pixel a side keeps the height above zero for the division at the end.
    const Vec2 pixels = glm::max(IsOverlay() ? Vec2(Screen::Size()) : camera_->PixelRect().Size(), Vec2(1));
    const CanvasScaler* scaler = node.Query<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFor(pixels) : 1;
    // 1500 by 2668 pixels at a factor of 2 give 750 by 1334 units.
    const Vec2 size = pixels / scaleFactor_;
    if (IsOverlay()) return PlaceRoot(node, size, {pixels / 2.f, 0}, Quat(), scaleFactor_);
    const Node& eye = camera_->GetNode();
    // Makes the canvas as high as the view at that distance: a view 20 high over 1000 units gives
    // a scale of 0.02.
    PlaceRoot(node, size, eye.Position() + eye.Forward() * planeDistance_, eye.Rotation(),
              camera_->ViewHeight(planeDistance_) / size.y);
}

void Canvas::Describe(Fields& fields) {
    fields("mode", mode_);
    fields("camera", camera_);
    fields("distance", planeDistance_);
    fields("order", sortingOrder_);
    fields("ownOrder", ownOrder_);
}

void Canvas::Modify(CanvasState& state) {
    // A nested canvas without its own order leaves the state alone. Any other takes over and drops
    // the clip, so masks further up do not cut it, while matrix and tint still carry down.
    if (state.canvas && !ownOrder_) return;
    state.canvas = this;
    state.clip.reset();
}

Drawable::Placement Canvas::Place() const {
    using Space = Placement::Space;
    const Canvas& root = Root();
    const Space space = IsOverlay()                        ? Space::Overlay
                        : root.mode_ == CanvasMode::Camera ? Space::Camera
                                                           : Space::World;
    // The matrix is the root's because the walk's matrices lead into the root's space. Layer and
    // sorting order are this canvas's own.
    return {space,
            space == Space::Camera ? root.camera_.Get() : nullptr,
            GetNode().Layer(),
            sortingOrder_,
            root.GetNode().DrawMatrix(),
            Vec3(0),
            space == Space::Camera && root.behindMeshes_};
}

void Canvas::Draw(DrawList& list, const Camera*) { Painter(*this, list).Run(GetNode(), true); }

void Canvas::Refresh() {
    const bool show = IsRunning() && (ownOrder_ || IsRoot());
    auto& shown = PerRun<ShownCanvases>();
    const auto found = std::ranges::find(shown, this, &Ref<Canvas>::Get);
    // Added only when missing, so a repeated call keeps its place; one hidden and shown again goes
    // to the end, above its equals.
    if (show && found == shown.end()) shown.push_back(this);
    if (!show && found != shown.end()) shown.erase(found);
    SetShown(show);
    if (show) Fit();
}

}  // namespace pw
