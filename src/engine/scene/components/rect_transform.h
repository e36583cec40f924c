#pragma once

#include <array>

#include "engine/base/maths/math.h"

namespace pw {

class Node;

/// The anchored rectangle of a UI node, with +Y up. Anchors are fractions of the parent's rectangle,
/// and the pivot, a fraction of this one, is the node's position. Always up to date.
class RectTransform {
public:
    explicit RectTransform(Node& node) : node_(node) {}

    Vec2 AnchorMin() const { return placing_.anchorMin; }
    Vec2 AnchorMax() const { return placing_.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return placing_.pivot; }
    void SetPivot(Vec2 pivot);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return placing_.position; }
    void SetAnchoredPosition(Vec2 position);

    /// What is added to the span of the anchors: the size itself where they coincide.
    Vec2 SizeDelta() const { return placing_.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// The corners' offsets from their anchors.
    Vec2 OffsetMin() const { return placing_.position - placing_.sizeDelta * placing_.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + placing_.sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan().Size()); }

    /// The rectangle in the node's own space.
    Rect Local() const { return Rect::Between(-size_ * placing_.pivot, size_ * (1.f - placing_.pivot)); }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// Takes over anchors, pivot, position and size.
    void CopyFrom(const RectTransform& other);

private:
    friend class Node;

    struct Placing {
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
        Vec2 position{0}, sizeDelta{100};
    };

    Rect AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Apply(bool pivotMoved = false);

    Node& node_;
    Placing placing_;
    Vec2 size_{100};
};

}  // namespace pw
