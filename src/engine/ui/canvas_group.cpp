/*
 * Fades its node and those below and can shut off their hits; nested alphas multiply, 0.5 within
 * 0.5 giving 0.25.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace pw {

PW_COMPONENT(CanvasGroup);

void CanvasGroup::Modify(CanvasState& state) {
    state.tint.a *= alpha_;
    state.takesHits &= takesHits_;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha_);
    fields("interactable", interactable_);
    fields("hit", takesHits_);
}

}  // namespace pw
