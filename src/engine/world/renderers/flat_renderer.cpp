/*
 * Hands a flat picture's material and its place in the world to the drawing side.
 */
#include "engine/world/renderers/flat_renderer.h"

#include "engine/scene/node.h"

namespace pw {

void FlatRenderer::Prepare(DrawList& list) const {
    // A copy, so later edits to the renderer's material don't reach it.
    list.SetMaterial(std::make_shared<Material>(ShownMaterial()));
}

Drawable::Placement FlatRenderer::Place() const {
    return {.space = Placement::Space::World,
            .layer = GetNode().Layer(),
            .sortingOrder = sortingOrder,
            .center = GetNode().Position()};
}

}  // namespace pw
