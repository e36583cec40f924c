/*
 * Queues layouts that need rebuilding and works through them. Request climbs to the outermost node
 * whose layout is affected and queues it once; RebuildRequested empties the queue in passes, and
 * RebuildNow arranges one tree, all widths before all heights. Measure, ChildrenOf and PlaceChild
 * are the tools with which controllers read wishes and place children. The queue and the count of
 * rebuilds are kept per run.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <climits>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_element.h"

namespace pw::Layout {
namespace {

// Layouts that keep unsettling each other wait for the next frame.
constexpr int kMostPasses = 16;

struct Queue {
    std::vector<Ref<Node>> requested, rebuilt;  // the second keeps its room between frames
    // The root being arranged at the moment, or none. Request ignores it, and RebuildRequested
    // does nothing while it is set.
    Ref<Node> rebuilding;
    int64_t rebuilds = 0;
};

template <class Part, class Visit>
void ForEachRunning(const Node& node, Visit visit) {
    for (int i = 0; i < node.ComponentCount(); ++i)
        if (Component& component = node.ComponentAt(i); component.IsRunning())
            if (auto* part = dynamic_cast<Part*>(&component)) visit(*part);
}

bool HasController(const Node& node, bool ofChildren) {
    bool has = false;
    ForEachRunning<LayoutController>(node,
                                     [&](auto& found) { has |= found.ArrangesChildren() == ofChildren; });
    return has;
}

// Climbs only while the parent has a running controller that arranges children. One plain node in
// between ends the climb, so the layout below it is rebuilt on its own.
Node& RootOf(Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent && HasController(*parent, true) ? RootOf(*parent) : node;
}

// Controllers that size the node itself run before those that place its children, so the children
// are placed in the final size. The descent stops at a node that arranges no children, as whatever
// lies below belongs to other roots.
void Arrange(Node& node, int axis) {
    for (const bool ofChildren : {false, true})
        ForEachRunning<LayoutController>(node, [&](LayoutController& controller) {
            if (controller.ArrangesChildren() == ofChildren) controller.Arrange(axis);
        });
    if (!HasController(node, true)) return;
    for (int i = 0; i < node.ChildCount(); ++i) Arrange(node.ChildAt(i), axis);
}

int DepthOf(const Ref<Node>& node) { return node ? 1 + DepthOf(node->Parent()) : 0; }

}  // namespace

// Arranging may resize nodes that then request their own layout again; dropping the root under way
// keeps that from going round in circles. Other roots are queued for a later pass.
void Request(Node& node) {
    const Ref<Node> root = RootOf(node);
    if (!HasController(*root, true) && !HasController(*root, false)) return;
    Queue& queue = PerRun<Queue>();
    if (root != queue.rebuilding && !std::ranges::count(queue.requested, root))
        queue.requested.push_back(root);
}

// The previous root is put back at the end, so a controller may call this from within another
// rebuild. Each axis is guarded by itself, so that a failure in the widths still leaves the
// heights their turn.
void RebuildNow(Node& node) {
    Queue& queue = PerRun<Queue>();
    const Ref<Node> outer = std::exchange(queue.rebuilding, node);
    ++queue.rebuilds;
    for (const int axis : {0, 1}) Guarded("layout", [&] { Arrange(node, axis); });
    queue.rebuilding = outer;
}

// Each pass sorts its roots by insertion: depths 2, 1, 2 become 1, 2, 2, with equals in the order
// of their requests. What is still queued after the last pass stays for the next call.
void RebuildRequested() {
    Queue& queue = PerRun<Queue>();
    for (int pass = 0; pass < kMostPasses && !queue.requested.empty() && !queue.rebuilding; ++pass) {
        std::vector<Ref<Node>>& roots = queue.rebuilt;
        // Requests made during the pass land in the other list, so the one being walked does not
        // change.
        std::swap(roots, queue.requested);
        // Outer layouts first, and otherwise in order; a stable sort would ask for memory.
        for (auto root = roots.begin(); root != roots.end(); ++root)
            std::rotate(std::ranges::upper_bound(roots.begin(), root, DepthOf(*root), {}, DepthOf), root,
                        root + 1);
        // The root is looked up again, because parents or controllers may have changed since the
        // request.
        for (const Ref<Node>& root : roots)
            if (root) RebuildNow(RootOf(*root));
        roots.clear();
    }
}

int64_t RebuildCount() { return PerRun<Queue>().rebuilds; }

LayoutSizes Measure(Node& node, int axis) {
    using Wish = std::pair<int, float>;  // priority and size
    // Pairs compare by priority first, then by size, and INT_MIN loses to any real wish. A label's
    // 120 at priority 0 yields to an element's 80 at priority 1, but a negative size is skipped
    // and leaves the 120 standing.
    Wish min{INT_MIN, 0}, preferred = min, flexible = min;
    ForEachRunning<LayoutSource>(node, [&](LayoutSource& source) {
        const auto consider = [&](Wish& best, float size) {
            if (size >= 0) best = std::max(best, Wish(source.LayoutPriority(), size));
        };
        const LayoutSizes sizes = source.Measure(axis);
        consider(min, sizes.min);
        consider(preferred, sizes.preferred);
        consider(flexible, sizes.flexible);
    });
    // A minimum of 100 raises a preferred 80 to 100.
    return {min.second, std::max(min.second, preferred.second), flexible.second};
}

std::vector<Ref<Node>> ChildrenOf(const Node& node) {
    std::vector<Ref<Node>> children = node.Children();
    std::erase_if(children, [](const Ref<Node>& child) {
        const LayoutElement* element = child->Query<LayoutElement>();
        return !child->Active() || !child->HasRect() || (element && element->Enabled() && element->Ignored());
    });
    return children;
}

void PlaceChild(Node& child, int axis, float inset, float size) {
    RectTransform& rect = child.Rect();
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), delta = rect.SizeDelta(),
         position = rect.AnchoredPosition();
    const float pivot = rect.Pivot()[axis];
    // Both anchors go to 0 for the left edge or 1 for the top, which is the axis number itself.
    // With the anchors together, the size delta is the full size.
    min[axis] = max[axis] = static_cast<float>(axis);
    delta[axis] = size;
    // Places the pivot, not the edge: an inset of 10, a size of 100 and a pivot of 0.25 give 10 +
    // 25 = 35 across, or -10 - 75 = -85 down from the top.
    position[axis] = axis == 0 ? inset + size * pivot : -inset - size * (1 - pivot);
    rect.SetAnchors(min, max);
    rect.SetSizeDelta(delta);
    rect.SetAnchoredPosition(position);
}

}  // namespace pw::Layout
