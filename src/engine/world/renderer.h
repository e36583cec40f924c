#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "engine/world/bounds.h"

namespace pw {

/// The base of what shows a node in the world: a mesh, a sprite or particles.
class Renderer : public Component {
public:
    /// Its place among canvases and see-through things. A mesh of order 0 comes before all of them.
    int sortingOrder = 0;

    /// Its own, shared with no other.
    Material material;

    virtual Bounds WorldBounds() const = 0;

    void Describe(Fields& fields) override;
};

}  // namespace pw
