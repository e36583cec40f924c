/*
 * Ties a component to the form above it: Initialize enlists it there and takes over the form's
 * sorting order, and UnInitialize takes it off again. Repeating either does nothing, since
 * m_isInitialized lets only the first call through.
 */
#include "ui/forms/form_component.h"

#include "ui/forms/form_root.h"

namespace pw {

PW_COMPONENT(CUIComponent);

void CUIComponent::OnCreate() {
    if (!m_isInitialized) Initialize(GetNode().GetInParents<CUIForm>());
}

void CUIComponent::OnDestroy() { UnInitialize(); }

void CUIComponent::Initialize(Ref<CUIForm> formScript) {
    if (m_isInitialized) return;
    myForm = formScript;
    if (myForm) {
        myForm->AddUIComponent(*this);
        SetSortingOrder(myForm->m_sortingOrder);
    }
    m_isInitialized = true;
}

void CUIComponent::UnInitialize() {
    if (!std::exchange(m_isInitialized, false)) return;
    if (myForm) myForm->RemoveUIComponent(*this);
    myForm = nullptr;
    m_belongedListScript = nullptr;
}

void CUIComponent::SetBelongedList(Ref<CUIComponent> belongedListScript, int index) {
    m_belongedListScript = belongedListScript;
    m_indexInlist = index;
}

void CUIComponent::InitializeComponent(Node& root) {
    // A component that was initialized before keeps the form it has.
    for (const auto& component : root.GetAllInTree<CUIComponent>()) component->Initialize(myForm);
}

}  // namespace pw
