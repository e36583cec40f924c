/*
 * Keeps one table, shared by the handlers, of who owns each pointer. A press writes the handler's
 * instance id, a release writes 0, and RefreshTouchHanderID frees pointers that are no longer
 * held. Pointer ids outside 0 to 4 are not recorded and read as unowned.
 */
#include "ui/input/input_handler.h"

#include <optional>

#include "engine/base/lifetime/per_run.h"
#include "engine/platform/input.h"

namespace pw {
namespace {

RunValue<std::array<int, CUIInputHandler::c_maxTouchAmount>> s_touchedHandlerID;

bool IsTracked(int pointerId) { return pointerId >= 0 && pointerId < CUIInputHandler::c_maxTouchAmount; }

// The engine follows the first finger only.
std::optional<Touch> CurrentTouch(int fingerId) {
    if (fingerId != 0 || !Input::PointerHeld()) return std::nullopt;
    return Touch{fingerId, Input::PointerPosition()};
}

}  // namespace

PW_COMPONENT(CUIInputHandler);

void CUIInputHandler::RecordTouchHandlerID(const PointerEvent& event, int instanceID) {
    if (IsTracked(event.pointerId)) (*s_touchedHandlerID)[event.pointerId] = instanceID;
}

void CUIInputHandler::RefreshTouchHanderID() {
    for (int id = 0; id < c_maxTouchAmount; ++id)
        if (!CurrentTouch(id)) (*s_touchedHandlerID)[id] = 0;
}

int CUIInputHandler::GetTouchHandlerID(int touchID) {
    return IsTracked(touchID) ? (*s_touchedHandlerID)[touchID] : 0;
}

bool CUIInputHandler::GetTouch(int instanceID, Touch& touch) {
    std::optional<Touch> found;
    // An instanceID of 0 matches the pointers that nobody owns.
    for (int id = 0; id < c_maxTouchAmount && !found; ++id)
        if (GetTouchHandlerID(id) == instanceID) found = CurrentTouch(id);
    // When nothing is found the caller gets a default touch, not its old value.
    touch = found.value_or(Touch());
    return found.has_value();
}

void CUIInputHandler::Initialize(Ref<CUIForm> formScript) {
    // Until this is set, a press records 0, which leaves the pointer unowned.
    m_instanceID = InstanceId();
    CUIComponent::Initialize(formScript);
}

}  // namespace pw
