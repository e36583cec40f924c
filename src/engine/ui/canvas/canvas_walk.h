#pragma once

#include "engine/ui/canvas/canvas_part.h"

namespace pw {

/// Meets the running graphics of a canvas in the order they are drawn, leaving out those scrolled away
/// unless it is told to keep them.
class CanvasWalk {
public:
    explicit CanvasWalk(bool keepsScrolledAway = false) : keepsScrolledAway_(keepsScrolledAway) {}
    virtual ~CanvasWalk() = default;

    void Run(Node& top, bool forDrawing = false);

    /// The state of a node under a canvas; none where it, or a canvas above it, is switched off.
    static std::optional<CanvasState> StateOf(Node& node, bool forDrawing = false);

protected:
    /// Whether to go into a node below the top.
    virtual bool Enters(Node&, const CanvasState&) { return true; }

    /// `depth` counts the graphics met before. It must not change the tree.
    virtual void Visit(Graphic& graphic, const CanvasState& state, int depth) = 0;

private:
    void Descend(Node& node, const CanvasState& state);

    bool keepsScrolledAway_;
    int depth_ = 0;
};

}  // namespace pw
