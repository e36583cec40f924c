/*
 * Keeps the mark in step with the state; an exclusive toggle also switches off the toggles on
 * sibling nodes, whose signals come before its own.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    // Stops repeated signals. Siblings are only ever switched off, so the calls cannot come back
    // round.
    if (std::exchange(on_, on) == on) return;
    if (mark_) mark_->SetActive(on);
    if (const Ref<Node> parent = GetNode().Parent(); parent && on && exclusive_)
        for (const Ref<Node>& sibling : parent->Children())
            if (Toggle* other = sibling->Query<Toggle>(); other && other != this) other->SetOn(false);
    changed(on);
}

void Toggle::OnSubmit() {
    // A click cannot switch an exclusive toggle off.
    if (Interactable()) SetOn(exclusive_ || !on_);
}

void Toggle::OnCreate() {
    if (mark_) mark_->SetActive(on_);
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", on_);
    fields("exclusive", exclusive_);
    fields("mark", mark_);
}

}  // namespace pw
