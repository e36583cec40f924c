/*
 * Stores, with each thing it binds, a function that takes it off again, so that one Undo clears
 * them all. Removal is given the same handler that was added.
 */
#include "ui/forms/bindings.h"

#include "core/timing/timer_manager.h"
#include "ui/moves/timers.h"

namespace pw {

Ref<Node> Bindings::Click(Ref<Node> node, UIVoidPointerEvent handler) {
    if (!node) return nullptr;
    UIEventListener::AddOnClickListener(node, handler);
    undo_.emplace_back([node, handler] {
        if (node) UIEventListener::RemoveOnClickListener(node, handler);
    });
    return node;
}

void Bindings::Listen(std::string_view eventName, EventDispatcher::Listener listener) {
    EventDispatcher::AddMessageListener(eventName, listener);
    // The name is copied, since the text behind the view may not outlive this call.
    undo_.emplace_back([name = std::string(eventName), listener] {
        EventDispatcher::RemoveMessageListener(name, listener);
    });
}

int Bindings::EveryMillis(int period, Action tick) {
    const int timer = CTimerManager::Instance().AddTimer(period, 0, [tick](int) { tick(); });
    undo_.emplace_back([timer] { CancelTimer(timer); });
    return timer;
}

void Bindings::Undo() {
    for (const auto& undo : std::exchange(undo_, {})) undo();
}

}  // namespace pw
