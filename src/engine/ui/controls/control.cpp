/*
 * Works out afresh at each call whether a control may respond: one running group that is not
 * interactable, on its node or anywhere above, is enough to stop it.
 */
#include "engine/ui/controls/control.h"

#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas_group.h"

namespace pw {

bool Control::Interactable() const {
    if (!interactable_ || !IsRunning()) return false;
    for (Ref<Node> node = GetNode(); node; node = node->Parent())
        if (const auto* group = node->Query<CanvasGroup>();
            group && group->IsRunning() && !group->Interactable())
            return false;
    return true;
}

void Control::Modify(CanvasState& state) {
    constexpr Color kDimmed{0.7f, 0.7f, 0.74f};
    // Looks at the control's own switch alone; a group that blocks it does not dim it.
    if (!interactable_) state.tint = state.tint * kDimmed;
}

void Control::Describe(Fields& fields) { fields("interactable", interactable_); }

}  // namespace pw
