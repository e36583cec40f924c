/*
 * Works out a UI node's position and size from its anchors, pivot, offset and size delta. The
 * setters store into placing_ and then call Apply, which moves the node and, if its rectangle
 * changed, places the children's rectangles again.
 */
#include "engine/scene/components/rect_transform.h"

#include "engine/scene/node.h"

namespace pw {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    placing_.anchorMin = min;
    placing_.anchorMax = max;
    Apply();
}

// A new pivot shifts Local() without changing the size, so Apply must be told, or the children
// would keep their old places.
void RectTransform::SetPivot(Vec2 pivot) { Apply(std::exchange(placing_.pivot, pivot) != pivot); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    placing_.position = position;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    placing_.sizeDelta = sizeDelta;
    Apply();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    placing_.sizeDelta = max - min;
    // Needs the new sizeDelta from the line above. With min {10, 20}, max {110, 70} and a pivot of
    // 0.5, the size delta is {100, 50} and the position {60, 45}.
    placing_.position = min + placing_.sizeDelta * placing_.pivot;
    Apply();
}

void RectTransform::CopyFrom(const RectTransform& other) {
    Apply(std::exchange(placing_, other.placing_).pivot != other.placing_.pivot);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = Local().Min(), max = Local().Max();
    return {node_.ToWorld({min.x, min.y, 0}), node_.ToWorld({min.x, max.y, 0}),
            node_.ToWorld({max.x, max.y, 0}), node_.ToWorld({max.x, min.y, 0})};
}

Rect RectTransform::AnchorSpan() const {
    const Node* parent = node_.parent_;
    if (!parent || !parent->rect_) return {};
    const Rect outer = parent->rect_->Local();
    // In the parent's own space: if it spans -50 to 50, anchors of 0.25 and 0.75 give -25 to 25.
    return Rect::Between(outer.Min() + outer.Size() * placing_.anchorMin,
                         outer.Min() + outer.Size() * placing_.anchorMax);
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect span = AnchorSpan();
    return span.Min() + span.Size() * placing_.pivot;
}

void RectTransform::Apply(bool pivotMoved) {
    node_.MoveTo({AnchorPoint() + placing_.position, node_.local_.position.z});
    const Vec2 size = AnchorSpan().Size() + placing_.sizeDelta;
    // The node has already moved by now, but children depend only on the size and pivot, so the
    // descent stops here if neither changed.
    if (std::exchange(size_, size) == size && !pivotMoved) return;
    for (size_t i = 0; i < node_.children_.size(); ++i)
        if (const auto& rect = node_.children_[i]->rect_) rect->Apply();
    node_.NotifyResized();
}

}  // namespace pw
