#pragma once

#include "engine/graphics/drawable.h"
#include "engine/world/renderers/renderer.h"

namespace pw {

/// The base of the renderers that put flat pictures into the world, each on its node's layer.
class FlatRenderer : public Renderer, public Drawable {
protected:
    void OnEnable() override { SetShown(true); }
    void OnDisable() override { SetShown(false); }

    /// Makes what is added next take this renderer's material.
    void Prepare(DrawList& list) const;

private:
    Placement Place() const final;
};

}  // namespace pw
