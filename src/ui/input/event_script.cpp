/*
 * Tracks one press through flags that the pointer events set and the per-frame updates read. A
 * press starts as a possible click or hold; a drag rules both out when there is a form, and enough
 * time turns it into a hold. Release and click only ask for clearing, which CustomLateUpdate or
 * OnDisable carries out, so a click that follows the release still finds the press. Drag events
 * also go on to a scroll view.
 */
#include "ui/input/event_script.h"

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "ui/forms/form_root.h"

namespace pw {
namespace {

constexpr double kPauseThatEndsAPress = 2;

}  // namespace

PW_COMPONENT(CUIEventScript);

void CUIEventScript::Initialize(Ref<CUIForm> formScript) {
    m_customUpdateFlags |= eAll;
    CUIInputHandler::Initialize(formScript);
}

void CUIEventScript::UnInitialize() {
    m_holdPointerEventData.reset();
    CUIInputHandler::UnInitialize();
}

void CUIEventScript::CustomUpdate() {
    if (m_needClearInputStatus || !m_isDown || !m_canClickOrHold) return;
    m_isHold = Time::Reached(Time::RealNow(), m_downTimestamp + c_holdTimeValue);
    // A hold uses up the press: a later click no longer closes the form, and m_isHold stays true
    // because the test above now returns early.
    m_canClickOrHold = !m_isHold;
}

void CUIEventScript::OnPointerDown(const PointerEvent& event) {
    CUIInputHandler::OnPointerDown(event);
    m_isDown = m_canClickOrHold = true;
    // Drops a clearing still pending from an earlier release, which would wipe out this new press
    // late in the frame.
    m_isHold = m_needClearInputStatus = false;
    m_downTimestamp = Time::RealNow();
    m_downPosition = event.position;
    m_holdPointerEventData = event;
}

void CUIEventScript::OnPointerUp(const PointerEvent& event) {
    CUIInputHandler::OnPointerUp(event);
    m_needClearInputStatus = true;
}

void CUIEventScript::OnPointerClick(const PointerEvent&) {
    if (m_canClickOrHold && m_closeFormWhenClicked && myForm) myForm->Close();
    m_needClearInputStatus = true;
}

void CUIEventScript::OnDragPossible(const PointerEvent& event) {
    PassToScrollView(&DragHandler::OnDragPossible, event);
}

void CUIEventScript::OnBeginDrag(const PointerEvent& event) {
    RecordTouchHandlerID(event, m_instanceID);
    RuleOutClick();
    PassToScrollView(&DragHandler::OnBeginDrag, event);
}

void CUIEventScript::OnDrag(const PointerEvent& event) {
    RecordTouchHandlerID(event, m_instanceID);
    RuleOutClick();
    PassToScrollView(&DragHandler::OnDrag, event);
}

void CUIEventScript::OnEndDrag(const PointerEvent& event) {
    RuleOutClick();
    m_needClearInputStatus = true;
    PassToScrollView(&DragHandler::OnEndDrag, event);
}

bool CUIEventScript::ClearInputStatus() {
    m_needClearInputStatus = true;
    // Still the state before the clearing, which comes later.
    return m_isDown;
}

void CUIEventScript::ExecuteClearInputStatus() {
    m_isDown = m_isHold = m_canClickOrHold = false;
    m_downTimestamp = 0;
    m_downPosition = Vec2(0);
    m_holdPointerEventData.reset();
}

void CUIEventScript::OnPause(bool paused) {
    const bool wasPaused = std::exchange(m_isApplicationPaused, paused);
    const double pausedAt = std::exchange(m_applicationPausedTimestamp, paused ? Time::RealNow() : 0);
    if (paused || !wasPaused || !m_isDown || !m_holdPointerEventData) return;
    // A press paused at 100 is ended on a return at 103, but goes on after a return at 101.
    if (!Time::Reached(Time::RealNow(), pausedAt + kPauseThatEndsAPress)) return;

    // A copy, since OnClose resets the stored event and the click below can close the form.
    const PointerEvent press = *m_holdPointerEventData;
    OnPointerUp(press);
    // Must come before OnEndDrag, which rules the click out.
    OnPointerClick(press);
    OnEndDrag(press);
}

void CUIEventScript::ClearIfPending() {
    if (std::exchange(m_needClearInputStatus, false)) ExecuteClearInputStatus();
}

void CUIEventScript::RuleOutClick() {
    if (myForm) m_canClickOrHold = false;
}

// A drag stops at the first node that handles it, so a list of such elements would never scroll.
void CUIEventScript::PassToScrollView(void (DragHandler::*step)(const PointerEvent&),
                                      const PointerEvent& event) {
    const Ref<Node> view = HandlerNode<ScrollView>(GetNode());
    // If the scroll view sits on this very node, passing the event on could call this handler
    // again without end.
    if (view != Ref<Node>(GetNode())) CallHandlers(view, step, event);
}

void CUIEventScript::Describe(Fields& fields) {
    fields("closeFormWhenClicked", m_closeFormWhenClicked);
    fields("holdTime", c_holdTimeValue);
}

}  // namespace pw
