#pragma once

#include <optional>

#include "engine/base/maths/color.h"
#include "engine/base/maths/math.h"
#include "engine/scene/components/component.h"

namespace pw {

class Canvas;
class Graphic;

/// What a node inherits on the way down a canvas. Its space is that of the outermost canvas.
struct CanvasState {
    Mat4 matrix{1};  // from the node's own space
    std::optional<Rect> clip;
    Color tint;
    Canvas* canvas = nullptr;  // the one whose sorting order holds
    bool takesHits = true;
    bool forDrawing = false;          // effects that only the eye should notice apply
    std::optional<float> cullMargin;  // for this node's children alone

    /// The box round a rectangle of the node's own space.
    Rect Bounds(const Rect& local) const;

    /// Whether the clip leaves nothing of the rectangle, even when grown by the margin.
    bool Hides(const Rect& local, float margin = 0) const;
};

/// A component that has a say in how its node and all under it are drawn and hit.
class CanvasPart : public Component {
public:
    /// Called while it is running, before any graphic of its node is visited.
    virtual void Modify(CanvasState&) {}

    virtual Graphic* AsGraphic() { return nullptr; }
};

}  // namespace pw
