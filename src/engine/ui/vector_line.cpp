/*
 * Turns points into quads in screen pixels when Redraw is called, and draws those stored quads
 * until the next such call, so a change to the points, colours, widths or camera needs another
 * Redraw to show. Dots and segments both end in AddStroke; world points first pass through a
 * camera, where what lies before its near plane is dropped or cut. Lines made without a parent
 * share one canvas, kept per run.
 */
#include "engine/ui/vector_line.h"

#include <bit>
#include <glm/ext/matrix_transform.hpp>

#include "engine/base/lifetime/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/platform/display/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"

namespace pw {
namespace {

struct LineCanvas {
    Ref<Canvas> canvas;
};

}  // namespace

PW_COMPONENT(VectorLine);

Ref<VectorLine> VectorLine::Create(std::string name, Kind kind, float width, Ref<Node> parent) {
    if (!parent) parent = SharedCanvas().GetNode();
    const Ref<VectorLine> line = Node::Create(std::move(name), parent)->Add<VectorLine>();
    line->kind_ = kind;
    line->width_ = width;
    line->SetHitTarget(false);
    return line;
}

Canvas& VectorLine::SharedCanvas() {
    Ref<Canvas>& canvas = PerRun<LineCanvas>().canvas;
    // Callers should not keep the reference, since a canvas that has gone or stopped running is
    // replaced at a later call.
    if (!canvas || !canvas->IsRunning()) canvas = Node::Create("VectorCanvas")->Add<Canvas>();
    return *canvas;
}

void VectorLine::SetSharedCanvas(Ref<Canvas> canvas) { PerRun<LineCanvas>().canvas = canvas; }

void VectorLine::SetCanvasCamera(Ref<Camera> camera) {
    Canvas& canvas = SharedCanvas();
    canvas.SetWorldCamera(camera);
    canvas.SetMode(CanvasMode::Camera);
    canvas.SetBehindMeshes(true);
    // Moves the canvas to the lowest layer that the camera sees: a mask of binary 1100 gives layer
    // 2. An empty mask is left out, as its count of trailing zeros names no layer.
    if (camera && camera->cullingMask != 0 && !camera->Sees(canvas.GetNode().Layer()))
        canvas.GetNode().SetLayer(std::countr_zero(camera->cullingMask.bits));
}

void VectorLine::Redraw() {
    // Cleared before the camera is looked for, so a world line without one shows nothing rather
    // than its old place.
    quads_.clear();
    Ref<Camera> camera;
    if (inWorld) {
        if (const Ref<Canvas> canvas = GetCanvas()) camera = canvas->EventCamera();
        if (!camera) camera = Camera::Main();
        if (!camera) return;
    }
    if (kind_ == Kind::Points)
        for (size_t i = 0; i < points.size(); ++i) AddDot(i, camera.Get());
    else
        for (size_t i = 0; i + 1 < points.size(); ++i) AddSegment(i, camera.Get());
}

void VectorLine::Draw(DrawList& list) {
    const Ref<Canvas> canvas = GetCanvas();
    const Ref<Camera> camera = canvas->EventCamera();
    const Vec2 middle = camera ? camera->PixelRect().Center() : Vec2(Screen::Size()) / 2.f;
    // Takes the middle to the origin, then scales: with a middle of (960, 540) and a scale factor
    // of 2, pixel (1160, 540) lands at (100, 0).
    list.SetTransform(glm::translate(glm::scale(Mat4(1), Vec3(1 / canvas->ScaleFactor())), Vec3(-middle, 0)));
    list.SetTint(list.Tint() * GetColor());
    list.AddQuads(nullptr, quads_);
}

void VectorLine::AddDot(size_t index, const Camera* camera) {
    const Vec3 point = camera ? camera->WorldToScreen(points[index]) : points[index];
    if (!camera || point.z >= camera->nearPlane) AddStroke(index, point, point);
}

void VectorLine::AddSegment(size_t index, const Camera* camera) {
    const Vec3 from = points[index], to = points[index + 1];
    if (!camera) return AddStroke(index, from, to);

    const float fromDepth = camera->WorldToViewport(from).z - camera->nearPlane;
    const float toDepth = camera->WorldToViewport(to).z - camera->nearPlane;
    if (fromDepth < 0 && toDepth < 0) return;
    // Swaps an end before the near plane for the point where the segment crosses it: depths of -1
    // and 3 give -1 / -4, a quarter of the way. At most one depth is negative here, so the divisor
    // is not zero when it is used.
    const auto seen = [&](Vec3 end, float depth) {
        return camera->WorldToScreen(depth < 0 ? glm::mix(from, to, fromDepth / (fromDepth - toDepth)) : end);
    };
    AddStroke(index, seen(from, fromDepth), seen(to, toDepth));
}

// Square ends close the corners between segments, and make a stroke without length a dot.
void VectorLine::AddStroke(size_t index, Vec2 from, Vec2 to) {
    const float width = index < widths.size() ? widths[index] : width_;
    const Color color = index < colors.size() ? colors[index] : Color();
    // Normalizing a zero vector gives no usable direction, hence the fixed one. With width 4, a
    // stroke from (0, 0) to (10, 0) covers -2 to 12 in X and -2 to 2 in Y.
    const Vec2 along = (from == to ? Vec2(1, 0) : glm::normalize(to - from)) * width / 2.f;
    const Vec2 across(-along.y, along.x);
    for (const Vec2& corner :
         {from - along - across, from - along + across, to + along + across, to + along - across})
        quads_.push_back({corner, Vec2(0.5f), color});
}

}  // namespace pw
