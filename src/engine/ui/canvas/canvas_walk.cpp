/*
 * Walks the nodes of a canvas from parent to child and hands each graphic the state that has built
 * up above it. StateOf climbs to the outermost canvas and builds the state on the way back down;
 * Descend carries it on from there. Both place a node with Below and then run its parts with
 * ApplyParts, and must go on agreeing, or a walk begun at an inner node would differ from one
 * begun at the root. Each child gets its own copy of the state, so changes never reach siblings.
 */
#include "engine/ui/canvas/canvas_walk.h"

#include <typeinfo>

#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {
namespace {

// Outlines, shadows and long words reach a little beyond a graphic's rectangle.
constexpr float kOverhang = 64;

// Composes move, turn and scale in that order. The move goes through the parent's axes: under a
// parent scaled by 2, a position of x = 10 shifts the origin by 20.
Mat4 Below(const Mat4& parent, const Node& node) {
    const Vec3 position = node.LocalPosition(), scale = node.LocalScale();
    Mat4 matrix = parent;
    matrix[3] += parent[0] * position.x + parent[1] * position.y + parent[2] * position.z;
    if (node.LocalEuler() != Vec3(0)) matrix *= glm::mat4_cast(node.LocalRotation());
    if (scale != Vec3(1))
        for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    return matrix;
}

/// False where a canvas on the node is switched off.
bool ApplyParts(Node& node, CanvasState& state) {
    // The margin holds just for the direct children of the node whose part sets it, so an
    // inherited one is dropped first.
    state.cullMargin.reset();
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* part = dynamic_cast<CanvasPart*>(&node.ComponentAt(i));
        if (!part) continue;
        // Other parts that are not running are passed over, but a stopped Canvas ends the whole
        // branch. The typeid test matches Canvas itself, not classes derived from it.
        if (part->IsRunning())
            part->Modify(state);
        else if (typeid(*part) == typeid(Canvas))
            return false;
    }
    return true;
}

}  // namespace

Rect CanvasState::Bounds(const Rect& local) const {
    const Vec2 x(matrix[0]), y(matrix[1]), middle = local.Center();
    const Vec2 center = Vec2(matrix[3]) + x * middle.x + y * middle.y;
    // Taking absolute values gives the upright box round a turned rectangle: 100 by 20 turned a
    // quarter has a reach of 10 by 50.
    const Vec2 reach = (glm::abs(x * local.width) + glm::abs(y * local.height)) / 2.f;
    return Rect::Between(center - reach, center + reach);
}

bool CanvasState::Hides(const Rect& local, float margin) const {
    if (!clip) return false;
    const Rect bounds = Bounds(local);
    // The margin is added after the matrix, so the node's scale does not change it.
    return !clip->Overlaps(Rect::Between(bounds.Min() - margin, bounds.Max() + margin));
}

std::optional<CanvasState> CanvasWalk::StateOf(Node& node, bool forDrawing) {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    std::optional<CanvasState> state;
    if (const Ref<Node> parent = node.Parent(); parent && parent->GetInParents<Canvas>()) {
        state = StateOf(*parent, forDrawing);
        if (state) state->matrix = Below(state->matrix, node);
    } else if (node.Query<Canvas>()) {
        state = CanvasState{.forDrawing = forDrawing};
    }
    return state && ApplyParts(node, *state) ? state : std::nullopt;
}

void CanvasWalk::Run(Node& top, bool forDrawing) {
    depth_ = 0;
    if (const auto state = StateOf(top, forDrawing)) Descend(top, *state);
}

void CanvasWalk::Descend(Node& node, const CanvasState& state) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* part = dynamic_cast<CanvasPart*>(&node.ComponentAt(i));
        Graphic* graphic = part && part->IsRunning() ? part->AsGraphic() : nullptr;
        // Graphics that are left out take no number, so the depths run from 0 without gaps.
        if (graphic && (keepsScrolledAway_ || !state.Hides(graphic->Extent(), kOverhang)))
            Visit(*graphic, state, depth_++);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.ChildAt(i);
        if (!child.Active()) continue;
        CanvasState below = state;
        below.matrix = Below(state.matrix, child);
        // Tested against the parent's clip before the child's own parts run; a hidden child takes
        // its whole subtree with it.
        if (!keepsScrolledAway_ && state.cullMargin && child.HasRect() &&
            below.Hides(child.Rect().Local(), *state.cullMargin))
            continue;
        if (ApplyParts(child, below) && Enters(child, below)) Descend(child, below);
    }
}

}  // namespace pw
