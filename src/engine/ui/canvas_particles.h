#pragma once

#include "engine/ui/pictures/graphic.h"

namespace pw {

/// Draws its node's particle emitter as part of the canvas. The emitter adds it by itself.
class CanvasParticles final : public Graphic {
public:
    CanvasParticles() { SetHitTarget(false); }

    Rect Extent() const override;
    void Draw(DrawList& list) override;
};

}  // namespace pw
