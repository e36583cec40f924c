#pragma once

#include <array>

#include "engine/ui/events/pointer_event.h"
#include "ui/forms/form_component.h"

namespace pw {

/// A finger on the screen. The mouse with its button held is finger 0.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
};

/// A form component that notes which of the first five pointers it was pressed by.
class CUIInputHandler : public CUIComponent, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr int c_maxTouchAmount = 5;

    static void RecordTouchHandlerID(const PointerEvent& event, int instanceID);
    static void ClearTouchHanderID(const PointerEvent& event) { RecordTouchHandlerID(event, 0); }

    /// Frees the pointers that no longer touch the screen.
    static void RefreshTouchHanderID();

    /// The instance id of the handler that owns the pointer, or 0.
    static int GetTouchHandlerID(int touchID);

    /// The first finger on the screen that the handler owns.
    static bool GetTouch(int instanceID, Touch& touch);

    void Initialize(Ref<CUIForm> formScript) override;
    void OnPointerDown(const PointerEvent& event) override { RecordTouchHandlerID(event, m_instanceID); }
    void OnPointerUp(const PointerEvent& event) override { ClearTouchHanderID(event); }

protected:
    int m_instanceID = 0;
};

}  // namespace pw
