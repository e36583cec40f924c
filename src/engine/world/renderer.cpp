/*
 * Ties the drawing order and four settings of the renderer's own material to named fields.
 */
#include "engine/world/renderer.h"

#include "engine/scene/fields.h"

namespace pw {

void Renderer::Describe(Fields& fields) {
    fields("order", sortingOrder);
    fields("color", material.color);
    fields("shading", material.shading);
    fields("blending", material.blending);
    fields("fog", material.fog);
}

}  // namespace pw
