#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "ui/input/click_binding.h"

namespace pw {

/// Clicks, bus listeners and endless timers that are all undone together.
class Bindings {
public:
    /// A missing node, which its lookup reported already, binds nothing.
    Ref<Node> Click(Ref<Node> node, UIVoidPointerEvent handler);
    void Listen(std::string_view eventName, EventDispatcher::Listener listener);

    /// Gives the timer's sequence number, to stop it earlier.
    int EveryMillis(int period, Action tick);

    void Undo();

private:
    std::vector<std::function<void()>> undo_;
};

/// Adds to a component the calls that bind its own methods until it is destroyed.
template <class Base>
class WithBindings : public Base {
protected:
    // The handler is a method of the component, with or without its argument, or a lambda without one.

    /// Binds a click on the child at a path, and gives that child.
    template <class Handler>
    Ref<Node> BindClick(std::string_view path, Handler handler) {
        return BindClick(this->Child(path), handler);
    }
    template <class Handler>
    Ref<Node> BindClick(Ref<Node> node, Handler handler) {
        return bindings_.Click(node, Own<const PointerEvent&>(handler));
    }
    template <class Handler>
    void Listen(std::string_view eventName, Handler handler) {
        bindings_.Listen(eventName, Own<const Notification&>(handler));
    }
    template <class Handler>
    int EveryMillis(int period, Handler handler) {
        return bindings_.EveryMillis(period, Own<>(handler));
    }

    void UndoBindings() { bindings_.Undo(); }

    void OnDestroy() override {
        Base::OnDestroy();
        UndoBindings();
    }

private:
    template <class... Args, class T, class Method>
    Callback<void(Args...)> Own(Method T::*method) {
        return {static_cast<T*>(this), method};
    }
    template <class... Args>
    Callback<void(Args...)> Own(std::function<void()> handler) {
        return {this, [handler](Args...) { handler(); }};
    }

    Bindings bindings_;
};

/// Base of a row, a panel or a pop-up that binds clicks or events but is no form's own script.
using Widget = WithBindings<Component>;

}  // namespace pw
