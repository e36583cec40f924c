#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"

namespace pw {

enum class UIEventType { OnClick, OnDown, OnUp, OnLongPress, OnEnter, OnExit };

/// Turns the pointer events of one element into callbacks, with a pause between clicks and a long press.
class EventTriggerListener final : public Component,
                                   public PointerDownHandler,
                                   public PointerUpHandler,
                                   public PointerClickHandler,
                                   public PointerEnterHandler,
                                   public PointerExitHandler {
public:
    /// Is given the listener's element.
    using VoidDelegate = Callback<void(Ref<Node>)>;

    /// The element's listener, added if it has none.
    static Ref<EventTriggerListener> Get(Ref<Node> element);

    /// Calls the element's callback of that type, whether or not the event is enabled or due.
    static void TriggerEvent(Ref<Node> element, UIEventType type);

    VoidDelegate onClick, onDown, onUp, onEnter, onExit;
    float Interval = 0.25f;         // the least time between two clicks
    float longPressThreshold = -1;  // off while 0 or less

    const VoidDelegate& onLongPress() const { return onLongPress_; }

    /// Also switches the long press on, at one second, if it is off.
    void SetOnLongPress(VoidDelegate callback);

    void SetEventEnable(UIEventType type, bool enable) { eventActives.at(size_t(type)) = enable; }
    bool EnableTrigger(UIEventType type) const { return eventActives.at(size_t(type)); }

    /// Forgets the press and every callback but the long press's.
    void Clear();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    bool WantsClicks() const override { return onClick && EnableTrigger(UIEventType::OnClick); }
    void Describe(Fields& fields) override;

private:
    void OnDisable() override { m_isUp = true; }  // the release will not reach it
    void OnPhysicsStep() override;
    void Call(UIEventType type);

    VoidDelegate onLongPress_;
    std::array<bool, 6> eventActives{true, true, true, true, true, true};
    bool m_isDown = false;  // stays set after the release
    bool m_isUp = false;
    bool m_isLongPress = false;
    double m_downTime = 0;
    std::optional<double> m_lastClickTime;
};

}  // namespace pw
