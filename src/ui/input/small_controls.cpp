/*
 * Turns presses into signals, a switched state or a changed scale, with each component keeping its
 * own state.
 */
#include "ui/input/small_controls.h"

#include "core/utility/scene_objects.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(CUIRepeatButton);
PW_COMPONENT(CUIToggle);
PW_COMPONENT(UIButtonTween);
PW_COMPONENT(EmptySelectable);

// An exit without a press comes here too, so onButtonEnd can fire with no onButtonBegin before it.
void CUIRepeatButton::Step(bool down, const Signal<>& signal) {
    b_isDown = down;
    signal();
    (down ? onButtonBegin : onButtonEnd)();
}

void CUIToggle::Set(bool value, bool sendCallback) {
    if (std::exchange(m_IsOn, value) == value) return;
    // Done before the callback, so that listeners find the groups already switched.
    ShowGroups();
    if (sendCallback) onValueChanged(m_IsOn);
}

void CUIToggle::OnSubmit() {
    if (Interactable()) Set(!m_IsOn);
}

void CUIToggle::ShowGroups() {
    for (const Ref<Node>& element : onGroups) Utility::SetActiveEx(element, m_IsOn);
    for (const Ref<Node>& element : offGroups) Utility::SetActiveEx(element, !m_IsOn);
}

void CUIToggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", m_IsOn);
    fields("onGroups", onGroups);
    fields("offGroups", offGroups);
}

void UIButtonTween::OnPointerDown(const PointerEvent&) {
    // A second press before the release must not store the pressed scale as the one to return to.
    if (!scaleAtRest_) scaleAtRest_ = tweenTrans().LocalScale();
    // Replaces the scale and does not multiply it: an element resting at 2 goes to 0.9 by default.
    tweenTrans().SetLocalScale({tweenScale, 1});
}

void UIButtonTween::Restore() {
    // The exchange empties the stored scale, so a disable after the release changes nothing.
    if (const auto scale = std::exchange(scaleAtRest_, std::nullopt)) tweenTrans().SetLocalScale(*scale);
}

void UIButtonTween::Describe(Fields& fields) {
    fields("target", target);
    fields("tweenScale", tweenScale);
}

}  // namespace pw
