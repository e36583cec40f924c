#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/components/component.h"
#include "engine/world/bounds.h"

namespace pw {

/// The base of what shows a node in the world: a mesh, a sprite or particles.
class Renderer : public Component {
public:
    /// Its place among canvases and see-through things. A mesh of order 0 comes before all of them.
    int sortingOrder = 0;

    /// Its own, shared with no other.
    Material material;

    /// While set, it is drawn with this instead of its own.
    MaterialPtr sharedMaterial;

    Material& ShownMaterial() { return sharedMaterial ? *sharedMaterial : material; }
    const Material& ShownMaterial() const { return sharedMaterial ? *sharedMaterial : material; }

    /// Its own material, which takes over the look of a shared one.
    Material& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;

    void Describe(Fields& fields) override;
};

}  // namespace pw
