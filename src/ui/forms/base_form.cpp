/*
 * Ties what a screen script has bound to the time its form is open. OnOpen starts without message
 * listeners, OnClose takes off listeners and bindings, and OnDestroy does so again for a form that
 * goes without closing.
 */
#include "ui/forms/base_form.h"

#include "ui/forms/form_root.h"

namespace pw {

PW_COMPONENT(BaseUIForm);

void BaseUIForm::Initialize(Ref<CUIForm> formScript) {
    if (m_isInitialized) return;
    m_customUpdateFlags |= eUpdate;
    CUIComponent::Initialize(formScript);
}

void BaseUIForm::OnOpen() {
    CUIComponent::OnOpen();
    // A derived OnOpen has to add its listeners after the base call, or they are dropped here.
    removeMessageListeners();
    open_ = true;
}

void BaseUIForm::OnClose() {
    CUIComponent::OnClose();
    open_ = false;
    HastenSureCalls(GetNode());
    removeMessageListeners();
    UndoBindings();
}

void BaseUIForm::OnDestroy() {
    WithBindings::OnDestroy();
    removeMessageListeners();
}

void BaseUIForm::CloseSelf() {
    if (myForm) myForm->Close();
}

void BaseUIForm::addMessageListener(const std::string& eventName, EventDispatcher::Listener call) {
    EventDispatcher::Listener& cached = m_messageListenerCache[eventName];
    if (cached) EventDispatcher::RemoveMessageListener(eventName, cached);
    cached = std::move(call);
    EventDispatcher::AddMessageListener(eventName, cached);
}

void BaseUIForm::removeMessageListeners() {
    // The map is emptied before the first removal, so the loop walks a list of its own.
    for (const auto& [name, call] : std::exchange(m_messageListenerCache, {}))
        EventDispatcher::RemoveMessageListener(name, call);
}

}  // namespace pw
