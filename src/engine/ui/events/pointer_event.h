#pragma once

#include "engine/base/maths/math.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

struct InputEvent;

class HitTester;
class Node;

/// One graphic under the pointer.
struct HitRecord {
    Ref<Node> node;
    Ref<HitTester> tester;
    float distance = 0;  // from the camera; 0 on an overlay
    int index = 0;       // the records before it when it was added
    int depth = 0;       // the graphic's draw depth
    int sortingOrder = 0;
};

/// The pointer as its handlers see it. There is one: the first finger, or the mouse with its main button.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};  // a screen point: pixels from the bottom left
    Vec2 delta{0};     // since the event before
    Vec2 pressPosition{0};
    Vec2 wheel{0};  // notches; +Y is away from the player
    HitRecord hit;  // what is under the pointer now
    HitRecord pressHit;
    bool dragging = false;
};

// A component hears the pointer by deriving from these. An event starts at the node that was hit and rises
// to the first node with a running handler of its kind; every such handler on that node gets it.

struct PointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// On the node that took the press, wherever the pointer is by then.
struct PointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and release on the same node, unless another node dragged in between.
struct PointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;

    /// Whether a click would do anything; the robot lists only those that say so.
    virtual bool WantsClicks() const { return true; }
};

/// Enter and exit reach every node above the hit, not only the first.
struct PointerEnterHandler {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct DragHandler {
    /// At a press that may become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// A drag ended over this node.
struct DropHandler {
    virtual void OnDrop(const PointerEvent& event) = 0;
};

struct WheelHandler {
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// A press selects the node, until the next press elsewhere.
struct SelectHandler {
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    /// Enter was pressed while it is selected.
    virtual void OnSubmit() {}

    /// A key went down, or text was typed, while it is selected.
    virtual void OnKeyboard(const InputEvent&) {}
};

}  // namespace pw
