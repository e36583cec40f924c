#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/components/component.h"

// An axis is 0 for width and 1 for height. All widths are settled before any height is asked for.
namespace pw {

PW_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
PW_ENUM(Axes, None, Width, Height, Both);

constexpr bool Includes(Axes axes, int axis) { return static_cast<int>(axes) >> axis & 1; }

/// 0 at the left or top, 1 at the right or bottom.
constexpr float AlignmentAlong(Alignment alignment, int axis) {
    return (axis == 0 ? static_cast<int>(alignment) % 3 : static_cast<int>(alignment) / 3) * 0.5f;
}

/// What something asks for along one axis; a negative number asks for nothing.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  // its share of the room left over
};

/// A component that knows how large its node would like to be.
struct LayoutSource {
    virtual LayoutSizes Measure(int axis) = 0;

    /// Among the sources of a node the highest priority holds, and among equals the largest wish.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that places its node's children, or sizes the node itself.
struct LayoutController {
    virtual void Arrange(int axis) = 0;
    virtual bool ArrangesChildren() const { return true; }
};

namespace Layout {

/// Has the layout that the node takes part in rebuilt before the frame is drawn.
void Request(Node& node);

/// Rebuilds the node's own layout at once.
void RebuildNow(Node& node);

/// Rebuilds all that was requested. The engine calls it every frame; call it to read sizes sooner.
void RebuildRequested();

/// How many layouts this run has rebuilt.
int64_t RebuildCount();

/// The wishes of all sources on the node; none is negative.
LayoutSizes Measure(Node& node, int axis);

/// The active children with a rectangle that no layout element keeps out.
std::vector<Ref<Node>> ChildrenOf(const Node& node);

/// Anchors the child to its parent's left or top edge, that far in and with that size.
void PlaceChild(Node& child, int axis, float inset, float size);

}  // namespace Layout
}  // namespace pw
