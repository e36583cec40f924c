/*
 * Narrows the clip that a canvas hands down to a node's children.
 */
#include "engine/ui/pictures/mask.h"

#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(Mask);
PW_COMPONENT(CullChildren);

void Mask::Modify(CanvasState& state) {
    const Rect bounds = state.Bounds(GetNode().Rect().Local());
    // Intersecting keeps any outer mask in force.
    state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
}

void CullChildren::Describe(Fields& fields) { fields("margin", margin_); }

}  // namespace pw
