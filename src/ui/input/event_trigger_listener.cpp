/*
 * Filters an element's pointer events by its switches and press state before Call runs the
 * matching callback. OnPointerDown starts a press that the release, click and long press steps
 * rely on. The press flag outlasts the release, so that a click that follows it still counts.
 */
#include "ui/input/event_trigger_listener.h"

#include "core/utility/scene_objects.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

constexpr float kDefaultLongPress = 1;

}  // namespace

PW_COMPONENT(EventTriggerListener);

Ref<EventTriggerListener> EventTriggerListener::Get(Ref<Node> element) {
    return Utils::AddMissingComponent<EventTriggerListener>(element);
}

void EventTriggerListener::TriggerEvent(Ref<Node> element, UIEventType type) {
    if (element) Get(element)->Call(type);
}

void EventTriggerListener::SetOnLongPress(VoidDelegate callback) {
    if (longPressThreshold <= 0) longPressThreshold = kDefaultLongPress;
    onLongPress_ = std::move(callback);
}

void EventTriggerListener::Clear() {
    // m_lastClickTime stays, so the pause between clicks still holds after a Clear.
    m_isDown = m_isUp = m_isLongPress = false;
    onClick = onDown = onUp = onEnter = onExit = nullptr;
}

void EventTriggerListener::OnPointerDown(const PointerEvent&) {
    if (!EnableTrigger(UIEventType::OnDown)) return;
    m_isDown = true;
    // The long press mark is reset here and not on release, so the click that ends a long press is
    // dropped.
    m_isUp = m_isLongPress = false;
    m_downTime = Time::Now();
    Call(UIEventType::OnDown);
}

void EventTriggerListener::OnPointerUp(const PointerEvent&) {
    if (!m_isDown) return;
    m_isUp = true;
    if (EnableTrigger(UIEventType::OnUp)) Call(UIEventType::OnUp);
}

void EventTriggerListener::OnPointerClick(const PointerEvent&) {
    if (!m_isDown || m_isLongPress || !EnableTrigger(UIEventType::OnClick)) return;
    // Only accepted clicks move the time: with an interval of 0.25 and a click at 5.0, one at 5.1
    // is dropped and one at 5.3 counts.
    if (m_lastClickTime && !Time::Reached(Time::Now(), *m_lastClickTime + Interval)) return;
    m_lastClickTime = Time::Now();
    Call(UIEventType::OnClick);
}

void EventTriggerListener::OnPointerEnter(const PointerEvent&) {
    if (m_isDown && EnableTrigger(UIEventType::OnEnter)) Call(UIEventType::OnEnter);
}

void EventTriggerListener::OnPointerExit(const PointerEvent&) {
    if (EnableTrigger(UIEventType::OnExit)) Call(UIEventType::OnExit);
}

void EventTriggerListener::OnPhysicsStep() {
    if (longPressThreshold <= 0 || !EnableTrigger(UIEventType::OnLongPress)) return;
    if (!m_isDown || m_isUp || m_isLongPress) return;
    // With a threshold of 1, a press at 3.0 fires on the first physics step from 4.0 on, and just
    // once, as the flag then stops the check above.
    m_isLongPress = Time::Reached(Time::Now(), m_downTime + longPressThreshold);
    if (m_isLongPress) Call(UIEventType::OnLongPress);
}

void EventTriggerListener::Call(UIEventType type) {
    // Must keep the order of UIEventType, whose value is the index.
    const std::array callbacks{&onClick, &onDown, &onUp, &onLongPress_, &onEnter, &onExit};

    // A copy, since a callback may replace itself.
    if (const VoidDelegate callback = *callbacks.at(size_t(type))) callback(GetNode());
}

void EventTriggerListener::Describe(Fields& fields) {
    fields("interval", Interval);
    fields("longPressThreshold", longPressThreshold);
}

}  // namespace pw
