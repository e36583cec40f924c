/*
 * Shows the text of a key in a label: Initialize finds the label on its own node, and from then on
 * a new key is written at once.
 */
#include "ui/widgets/keyed_label.h"

#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "ui/utility/text_manager.h"

namespace pw {

PW_COMPONENT(CUILocalization);

void CUILocalization::Initialize(Ref<CUIForm> formScript) {
    if (m_isInitialized) return;
    CUIComponent::Initialize(formScript);
    m_text = GetNode().Get<Label>();
    SetDisplay();
}

void CUILocalization::UnInitialize() {
    if (!m_isInitialized) return;
    // A key from the template goes too, so nothing is written again before SetKey.
    m_key.clear();
    m_text = nullptr;
    CUIComponent::UnInitialize();
}

void CUILocalization::SetKey(std::string key) {
    m_key = std::move(key);
    SetDisplay();
}

void CUILocalization::SetDisplay() {
    const CTextManager* texts = CTextManager::GetInstance();
    // A key that is set before Initialize finds no label yet; it is kept, and Initialize shows it.
    if (m_text && !m_key.empty() && texts && texts->IsTextLoaded()) m_text->SetText(texts->GetText(m_key));
}

void CUILocalization::Describe(Fields& fields) { fields("key", m_key); }

}  // namespace pw
