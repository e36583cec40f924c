#pragma once

#include <map>
#include <string>

#include "ui/forms/bindings.h"
#include "ui/forms/form_component.h"

namespace pw {

/// Base of every screen's script. What a screen binds with BindClick, Listen and EveryMillis is undone
/// when it closes. Overrides call the base first.
class BaseUIForm : public WithBindings<CUIComponent> {
public:
    void Initialize(Ref<CUIForm> formScript) override;
    void OnOpen() override;
    void OnClose() override;

    /// Asks for this screen's own form to close.
    void CloseSelf();

    /// From OnOpen until the request to close; safe to ask after destruction.
    bool IsOpen() const { return open_ && Exists(); }

    /// Listens until the form closes; a second handler for the same name replaces the first.
    void addMessageListener(const std::string& eventName, EventDispatcher::Listener call);
    void removeMessageListeners();
    void InitMessageListenerCache() { m_messageListenerCache.clear(); }

protected:
    void OnDestroy() override;

private:
    std::map<std::string, EventDispatcher::Listener> m_messageListenerCache;
    bool open_ = false;
};

}  // namespace pw
