/*
 * Collects what one camera or the overlay shows, leaves out what a full-view quad covers, and
 * paints the rest in order. The constructor gathers and sorts the draw lists, so HidesAll can be
 * asked before any pass beneath is made. Draw adds the meshes, then paints the background, the
 * meshes of order 0, the remaining items and the screen effects. It appends to the gathered items,
 * so it is meant to run once per pass. Items point into the pool's lists, which must not be taken
 * back before then.
 */
#include "engine/graphics/pass.h"

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/graphics/effects/projector.h"
#include "engine/graphics/effects/screen_effect.h"
#include "engine/platform/display/screen.h"
#include "engine/scene/node.h"

namespace pw {
namespace {

using Space = Drawable::Placement::Space;

/// The plane whose product with a point goes from 0 to 1 while that with `measure` goes over `range`.
Vec4 FogPlane(Vec4 measure, Vec2 range) {
    // A point has w = 1, so taking range.x from the last component shifts the product. For a range
    // of 10 to 30, a measure of 20 gives (20 - 10) / 20 = 0.5. Equal ends would divide by zero;
    // the zero plane gives 0 everywhere instead.
    return range.x == range.y ? Vec4(0) : (measure - Vec4(0, 0, 0, range.x)) / (range.y - range.x);
}

gl::View ViewOf(const Camera& camera, const Mat4& worldToView) {
    const Air& air = Atmosphere::Current();
    const auto rgb = [](Color color) { return Vec3(color.r, color.g, color.b); };
    // The third row of worldToView, taken as a column of its transpose, gives a point's depth in
    // the view; {0, 1, 0, 0} gives its height in the world.
    return {.worldToClip = camera.ProjectionMatrix() * worldToView,
            .pixels = camera.PixelRect(),
            .fog = camera.clear == CameraClear::Sky,
            .fogPlanes = {FogPlane(glm::transpose(worldToView)[2], air.fogDistance),
                          FogPlane({0, 1, 0, 0}, air.fogHeight)},
            .sky = {rgb(air.skyTop), rgb(air.skyMiddle), rgb(air.skyBottom)}};
}

gl::View OverlayView() {
    const Vec2 size = Screen::Size();
    // Maps pixels to clip space: at a width of 800, x = 0 goes to -1, 400 to 0 and 800 to 1. The
    // zero column flattens z, so depth cannot order the overlay.
    return {.worldToClip = {{2 / size.x, 0, 0, 0}, {0, 2 / size.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}},
            .pixels = Rect::Between({0, 0}, size)};
}

void PaintSky(gl::Painter& painter, const Rect& pixels) {
    const Air& air = Atmosphere::Current();
    const auto band = [&](float low, Color lowColor, Color highColor) {
        const Texel below = Texel::Of(lowColor), above = Texel::Of(highColor);
        const DrawList::Vertex a{{-1, low, 0}, {}, below}, b{{-1, low + 1, 0}, {}, above};
        const DrawList::Vertex c{{1, low + 1, 0}, {}, above}, d{{1, low, 0}, {}, below};
        painter.AddBackdrop(std::array{a, b, c, a, c, d}, 0);
    };
    // Replaces the painter's view, so Draw sets the pass's own only after the background.
    painter.SetView({.pixels = pixels});
    band(-1, air.skyBottom, air.skyMiddle);
    band(0, air.skyMiddle, air.skyTop);
}

/// Whether the run is one opaque quad that reaches beyond all four corners of the view.
bool Covers(const DrawList& list, const DrawList::Run& run, const Mat4& toClip) {
    constexpr size_t kQuad = 6;
    constexpr float kEdge = 0.9995f;
    if (run.count != kQuad || run.material) return false;
    int corners = 0;
    for (const DrawList::Vertex& vertex : std::span(list.Vertices()).subspan(run.first, kQuad)) {
        const Vec4 p = toClip * Vec4(vertex.position, 1);
        // Also turns away corners behind the camera, where w is negative.
        if (vertex.color.a != 255 || std::abs(p.z) > p.w) return false;
        if (std::abs(p.x) < kEdge * p.w || std::abs(p.y) < kEdge * p.w) return false;
        // Sets one bit per corner: lower left 1, lower right 2, upper left 4, upper right 8. The
        // two corners that both triangles share are met twice, which the OR allows.
        corners |= 1 << ((p.x > 0) + 2 * (p.y > 0));
    }
    return corners == 0b1111 && run.texture->IsOpaque();
}

}  // namespace

DrawList& DrawListPool::Take() {
    // A deque does not move its elements when it grows at the end, so lists handed out earlier
    // stay where the items point.
    return taken_++ < lists_.size() ? lists_[taken_ - 1] : lists_.emplace_back();
}

void DrawListPool::TakeBackAll() {
    for (; taken_ > 0; --taken_) lists_[taken_ - 1].Clear();
}

Pass::Pass(const Camera* camera, DrawListPool& lists)
    : camera_(camera),
      worldToView_(camera ? camera->ViewMatrix() : Mat4(1)),
      view_(camera ? ViewOf(*camera, worldToView_) : OverlayView()) {
    GatherLists(lists);
    SortItems();
    // A quad over a smaller viewport would leave the rest of the screen open, yet `covered_` makes
    // HidesAll true for the whole of it.
    if (FillsView()) DropWhatIsCovered();
}

void Pass::Draw(gl::Surface& surface, gl::Painter& painter) {
    // Comes before Bind and the background, which both depend on `hasMeshes_`.
    if (camera_) GatherMeshes();
    surface.Bind(painter, hasMeshes_, !HidesAll());
    DrawBackground(surface, painter);
    painter.SetView(view_);
    DrawUnorderedMeshes(painter);
    for (const Item& item : items_) {
        if (item.list) {
            painter.AddList(*item.list, item.firstRun, item.matrix, item.inWorld);
        } else {
            painter.AddMesh(item.mesh->solid, *item.material, true);
            painter.AddMesh(item.mesh->seeThrough, *item.material, false);
        }
    }
    if (camera_) ApplyScreenEffects(surface, painter);
}

void Pass::GatherLists(DrawListPool& lists) {
    // Goes by index and asks for the size each time, so a drawable that shows or hides others
    // while it draws leaves no stale iterator.
    for (size_t i = 0; i < Drawable::Shown().size(); ++i) {
        Guarded("drawing", [&, drawable = Drawable::Shown()[i]] {
            const Drawable::Placement placement = drawable->Place();
            if (!Takes(placement)) return;
            DrawList& list = lists.Take();
            drawable->Draw(list, camera_);
            if (list.Runs().empty()) return;
            const bool inWorld = placement.space == Space::World || placement.behindMeshes;
            // Lists outside the world get distance 0. Among equal orders they thus come after
            // world items ahead of the camera, and keep the order they were gathered in.
            items_.push_back(
                {.order = placement.sortingOrder,
                 .distance = inWorld ? DistanceTo(TransformPoint(placement.matrix, placement.center)) : 0,
                 .list = &list,
                 .matrix = placement.matrix,
                 .inWorld = inWorld});
        });
    }
}

void Pass::GatherMeshes() {
    const Lighting& lighting = Atmosphere::Current().lighting;
    for (const Ref<MeshRenderer>& renderer : MeshRenderer::Shown()) {
        const Node& node = renderer->GetNode();
        // While `covered_` is set, the front item is the covering one. New items only join at the
        // back, and sorting waits until the loop ends, so it stays in front. With a cover of order
        // 5, meshes of order 5 or less are skipped.
        if (!camera_->Sees(node.Layer()) || (covered_ && renderer->sortingOrder <= items_.front().order))
            continue;
        const MeshRenderer::Baked* baked = nullptr;
        Guarded("drawing a mesh", [&] { baked = renderer->Bake(view_.worldToClip, lighting); });
        if (!baked) continue;
        // `meshes_` is drawn before all items. Under a cover of order -3, a mesh of order 0 would
        // be painted over there, so it joins the items and is sorted in after the cover.
        hasMeshes_ = true;
        (renderer->sortingOrder == 0 && !covered_ ? meshes_ : items_)
            .push_back(
                {renderer->sortingOrder, DistanceTo(node.Position()), baked, &renderer->ShownMaterial()});
    }
    SortItems();
}

void Pass::DropWhatIsCovered() {
    // Searches from the topmost item down, so the first cover found lets the most go. If run 2 of
    // item 4 covers the view, items 0 to 3 are erased and item 4 starts at run 2.
    for (size_t index = items_.size(); index-- > 0;) {
        Item& item = items_[index];
        const Mat4 toClip = view_.worldToClip * item.matrix;
        for (size_t run = item.inWorld ? 0 : item.list->Runs().size(); run-- > 0;) {
            if (!Covers(*item.list, item.list->Runs()[run], toClip)) continue;
            // Set before the erase, which shifts the items and leaves `item` referring to another
            // place.
            item.firstRun = run;
            items_.erase(items_.begin(), items_.begin() + index);
            covered_ = true;
            return;
        }
    }
}

void Pass::SortItems() {
    // Lower orders come first, and within one order the farthest, so that nearer things blend over
    // it. Ties keep their earlier order.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
}

bool Pass::Takes(const Drawable::Placement& placement) const {
    // The overlay pass takes overlay placements and nothing else, whatever their layer; a camera's
    // pass takes none of them.
    if (!camera_ || placement.space == Space::Overlay) return !camera_ && placement.space == Space::Overlay;
    return camera_->Sees(placement.layer) && (placement.space == Space::World || placement.camera == camera_);
}

bool Pass::ClearsAll() const {
    return camera_ && FillsView() &&
           (camera_->clear == CameraClear::Sky || camera_->clear == CameraClear::Color);
}

bool Pass::FillsView() const { return !camera_ || camera_->viewport == Rect{0, 0, 1, 1}; }

// This is depth along the view, not the straight distance: a point 10 ahead and 3 to the side is
// at 10.
float Pass::DistanceTo(Vec3 point) const { return TransformPoint(worldToView_, point).z; }

void Pass::DrawBackground(gl::Surface& surface, gl::Painter& painter) const {
    const bool usesDepth = hasMeshes_ || std::any_of(items_.begin(), items_.end(),
                                                     [](const Item& item) { return item.inWorld; });
    // A covered pass needs no colour or sky, since the quad paints every pixel, and the overlay
    // must keep what lies beneath. Both clear at most the depth.
    const CameraClear clear = camera_ && !covered_ ? camera_->clear : CameraClear::Depth;
    if (clear == CameraClear::Color) return surface.Clear(view_.pixels, camera_->background);
    if (clear != CameraClear::Nothing && usesDepth) surface.Clear(view_.pixels, std::nullopt);
    if (clear == CameraClear::Sky) PaintSky(painter, view_.pixels);
}

// Solid triangles go by texture, to share draw calls, and then nearest first, to shade fewer pixels.
void Pass::DrawUnorderedMeshes(gl::Painter& painter) {
    const auto key = [](const Item& item) {
        return std::tuple(item.material->texture.get(), item.material->fog, item.distance);
    };
    std::stable_sort(meshes_.begin(), meshes_.end(),
                     [&](const Item& a, const Item& b) { return key(a) < key(b); });
    for (const Item& item : meshes_) painter.AddMesh(item.mesh->solid, *item.material, true);
    // Projections fall on solid triangles, so they follow those and come before the see-through
    // ones that may lie over them.
    DrawProjections(painter);

    // Sorted again, farthest first, because blending depends on what is already there; the solid
    // triangles no longer need their grouping.
    std::stable_sort(meshes_.begin(), meshes_.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    for (const Item& item : meshes_) painter.AddMesh(item.mesh->seeThrough, *item.material, false);
}

void Pass::DrawProjections(gl::Painter& painter) const {
    for (const Ref<Projector>& projector : Projector::Shown()) {
        if (!projector->material || !camera_ || !camera_->Sees(projector->GetNode().Layer())) continue;
        painter.SetBeam(projector->WorldToBeam());
        // Adds each mesh once more per projector: 2 projectors over 50 meshes make 100 additions.
        // Meshes that went into `items_` get no projection.
        for (const Item& item : meshes_) painter.AddProjection(item.mesh->solid, *projector->material);
    }
}

void Pass::ApplyScreenEffects(gl::Surface& surface, gl::Painter& painter) const {
    for (size_t i = 0; i < ScreenEffect::Shown().size(); ++i) {
        const Ref<ScreenEffect> effect = ScreenEffect::Shown()[i];
        // Only effects on the camera's own node apply, each working on what the one before left.
        // Reading `camera_` here relies on Draw's check for null.
        if (&effect->GetNode() != &camera_->GetNode()) continue;
        Guarded("a screen effect", [&] { surface.Filter(painter, view_.pixels, effect->OnRenderImage()); });
    }
}

}  // namespace pw
