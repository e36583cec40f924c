/*
 * Multiplies a group's alpha into the inherited tint, so 0.5 inside 0.5 gives 0.25, and lets no
 * inner group turn hits back on.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/scene/components/fields.h"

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
