#pragma once

#include <string>

#include "ui/forms/form_component.h"

namespace pw {

class Label;

/// Writes the text manager's text for a key into its node's label. While that has no texts, the label
/// keeps its own.
class CUILocalization final : public CUIComponent {
public:
    void Initialize(Ref<CUIForm> formScript) override;
    void UnInitialize() override;

    void SetKey(std::string key);
    void SetDisplay();

    void Describe(Fields& fields) override;

private:
    std::string m_key;
    Ref<Label> m_text;
};

}  // namespace pw
