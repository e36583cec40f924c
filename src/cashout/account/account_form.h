#pragma once

#include <string>

#include "state/cashout/pay_type.h"
#include "ui/forms/base_form.h"

namespace pw {

class Image;
class InputField;
class Label;

/// Asks for the account of the selected payout method, stores it, and goes on to the confirmation.
class InformationFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;

    /// For an opener that only wants the account edited: no confirmation follows.
    void SetOnlySave() { onlySave = true; }

    /// The character to insert into the name, or 0 to drop it.
    char32_t NameValidateInput(const std::string& text, int charIndex, char32_t addedChar) const;

private:
    void Find();
    void Show();
    void SaveBtnOn();
    void CloseBtnOn();

    Ref<Node> CloseBtn, SaveBtn;
    Ref<Image> payTypeImg;
    Ref<InputField> accountField, nameInputField;
    Ref<Label> accountExampleText, nameExampleText;
    PayType payType{};
    bool onlySave = false;
};

}  // namespace pw
