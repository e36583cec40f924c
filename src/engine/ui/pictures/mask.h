#pragma once

#include "engine/ui/canvas/canvas_part.h"

namespace pw {

/// Cuts all under its node to the node's rectangle, for the eye and for the pointer.
class Mask final : public CanvasPart {
public:
    void Modify(CanvasState& state) override;
};

/// Makes a long list under a mask cheap: a child whose rectangle is out of sight by more than the margin
/// is skipped with all under it.
class CullChildren final : public CanvasPart {
public:
    void Modify(CanvasState& state) override { state.cullMargin = margin_; }
    void Describe(Fields& fields) override;

private:
    float margin_ = 300;
};

}  // namespace pw
