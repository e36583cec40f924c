/*
 * Ties the common fields, and turns a shared material into an own one.
 */
#include "engine/world/renderers/renderer.h"

#include "engine/scene/components/fields.h"

namespace pw {

Material& Renderer::OwnMaterial() {
    // Letting go of the shared one makes later calls keep the edits made since.
    if (sharedMaterial) material = *std::exchange(sharedMaterial, nullptr);
    return material;
}

void Renderer::Describe(Fields& fields) {
    fields("order", sortingOrder);
    fields("material", sharedMaterial);
    fields("color", material.color);
    fields("shading", material.shading);
    fields("blending", material.blending);
    fields("fog", material.fog);
}

}  // namespace pw
