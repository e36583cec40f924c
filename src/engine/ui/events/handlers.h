#pragma once

#include "engine/base/faults.h"
#include "engine/scene/node.h"

namespace pw {

/// The first running component of the node that is a `Handler`, or null.
template <class Handler>
Handler* RunningHandler(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i)
        if (Component& component = node.ComponentAt(i); component.IsRunning())
            if (auto* handler = dynamic_cast<Handler*>(&component)) return handler;
    return nullptr;
}

/// The node to which an event of that kind rises from `node`, or none.
template <class Handler>
Ref<Node> HandlerNode(Ref<Node> node) {
    while (node && !RunningHandler<Handler>(*node)) node = node->Parent();
    return node;
}

/// Calls every running handler of that kind on the node, if there is a node; an exception is a fault.
template <class Handler, class... Parameters, class... Arguments>
void CallHandlers(Ref<Node> node, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    for (int i = 0; node && i < node->ComponentCount(); ++i) {
        Component& component = node->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || !component.IsRunning()) continue;
        const auto keepAlive = component.shared_from_this();  // the handler may load another scene
        Guarded("pointer handler", [&] { (handler->*method)(arguments...); });
    }
}

}  // namespace pw
