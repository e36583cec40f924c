/*
 * Finds the graphics under a screen point for one canvas. Raycast projects the point onto the
 * plane of the outermost canvas, HitFinder tests the graphics below the tester in that space, and
 * the new records are then reversed to put the topmost first. Testers are in a per-run list while
 * enabled, which is what All returns.
 */
#include "engine/ui/events/hit_tester.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {

PW_COMPONENT(HitTester);

namespace {

struct RunningTesters : std::vector<Ref<HitTester>> {};

// Takes the point back into the graphic's own space: with a scale of 2 and an origin at (100, 50),
// the point (120, 60) becomes (10, 5). A graphic squashed flat has a zero determinant and no
// inverse, so it is never hit.
bool Covers(const Graphic& graphic, const CanvasState& state, Vec2 point) {
    const glm::mat2 axes(Vec2(state.matrix[0]), Vec2(state.matrix[1]));
    if (glm::determinant(axes) == 0 || (state.clip && !state.clip->Contains(point))) return false;
    return graphic.HitArea().Contains(glm::inverse(axes) * (point - Vec2(state.matrix[3])));
}

class HitFinder final : public CanvasWalk {
public:
    /// `point` is in the space of the outermost canvas.
    HitFinder(HitTester& tester, Vec2 point, float distance, std::vector<HitRecord>& hits)
        : tester_(tester), point_(point), distance_(distance), hits_(hits) {}

private:
    // A node with a tester of its own is left to that one, or both would record its graphics.
    bool Enters(Node& node, const CanvasState& state) override {
        return state.takesHits && !node.Query<HitTester>();
    }

    void Visit(Graphic& graphic, const CanvasState& state, int depth) override {
        if (!state.takesHits || !graphic.HitTarget() || !Covers(graphic, state, point_)) return;
        if (tester_.ignoreReversedGraphics && !FacesViewer(graphic.GetNode())) return;
        hits_.push_back({graphic.GetNode(), tester_, distance_, 0, depth, state.canvas->SortingOrder()});
    }

    // Facing means looking the same way as the camera, or along +Z without one. Edge-on gives 0
    // and counts as turned away.
    bool FacesViewer(const Node& node) const {
        const Ref<Camera> camera = tester_.EventCamera();
        return glm::dot(node.Forward(), camera ? camera->GetNode().Forward() : Vec3(0, 0, 1)) > 0;
    }

    HitTester& tester_;
    Vec2 point_;
    float distance_;
    std::vector<HitRecord>& hits_;
};

}  // namespace

const std::vector<Ref<HitTester>>& HitTester::All() { return PerRun<RunningTesters>(); }

void HitTester::Raycast(const PointerEvent& event, std::vector<HitRecord>& hits) {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas) return;
    const Ref<Camera> camera = canvas->EventCamera();
    if (camera ? !camera->PixelRect().Contains(event.position) : !canvas->IsOverlay()) return;
    const Node& root = canvas->Root().GetNode();
    const auto point = ScreenSpace::ToWorld(root, event.position, camera);
    if (!point) return;

    const size_t first = hits.size();
    const float distance = camera ? camera->WorldToScreen(*point).z : 0;
    HitFinder(*this, root.ToLocal(*point), distance, hits).Run(GetNode());
    // Only this call's records are reversed, since the list may already hold those of other
    // testers; the index still counts from the start of the whole list.
    std::reverse(hits.begin() + first, hits.end());
    for (size_t i = first; i < hits.size(); ++i) hits[i].index = static_cast<int>(i);
}

Ref<Canvas> HitTester::GetCanvas() const { return GetNode().GetInParents<Canvas>(); }

Ref<Camera> HitTester::EventCamera() const {
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

void HitTester::Describe(Fields& fields) { fields("ignoreReversed", ignoreReversedGraphics); }
void HitTester::OnEnable() { PerRun<RunningTesters>().push_back(this); }
void HitTester::OnDisable() { std::erase(PerRun<RunningTesters>(), Ref<HitTester>(this)); }

}  // namespace pw
