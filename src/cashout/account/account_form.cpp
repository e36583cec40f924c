/*
 * Sets the form up for the selected payout method, checks what was typed and stores it. OnOpen
 * must call Find before Show, which uses the child components found there. Show copies the
 * selected method into payType, and the later steps use that copy, so the input is judged by the
 * method for which the fields were set up. `onlySave` decides whether saving leads on to the
 * withdrawal form or just ends with a toast.
 */
#include "cashout/account/account_form.h"

#include "cashout/account/account_rules.h"
#include "cashout/common/screen_moves.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/cashout/cash_out_data.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

// Height of "Bg" once the name field is shown in it.
constexpr float kHeightWithName = 950;

}  // namespace

PW_COMPONENT(InformationFormCtrl);

void InformationFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    Find();
    CloseBtn = BindClick("Bg/CloseBtn", &InformationFormCtrl::CloseBtnOn);
    SaveBtn = BindClick("Bg/Submit", &InformationFormCtrl::SaveBtnOn);
    Show();
}

void InformationFormCtrl::Find() {
    payTypeImg = Child<Image>("Bg/WithdrawMethod/AccountType");
    accountField = Child<InputField>("Bg/AccountText/InputField");
    accountExampleText = Child<Label>("Bg/AccountText/ExampleText");
    nameInputField = Child<InputField>("Bg/NameText/InputField");
    nameExampleText = Child<Label>("Bg/NameText/ExampleText");
}

void InformationFormCtrl::Show() {
    using namespace AccountRules;
    using CashOutLanguageMgr::GetCashOutLocalizationStringById;

    payType = CashOutData::Instance().UsePayType;
    ShowBadge(*payTypeImg, payType);
    accountField->SetContentType(GetContentType(payType));
    accountExampleText->SetText(GetCashOutLocalizationStringById(GetAccountExampleStrId(payType)));
    // For a method without a name, the background's height and the name node stay as the template
    // has them, and no filter is set.
    if (!NeedsName(payType)) return;

    SetHeight(*Child("Bg"), kHeightWithName);
    Child("Bg/NameText")->SetActive(true);
    nameExampleText->SetText(GetCashOutLocalizationStringById(GetNameExampleStrId(payType)));
    // Without an owner: the field would keep this script's memory, and this script the field's.
    nameInputField->SetFilter([this](const std::string& text, int index, char32_t added) {
        return NameValidateInput(text, index, added);
    });
}

// Only the added character and the method count. The text so far and the position are ignored, so
// the rule cannot limit the length or the order of characters.
char32_t InformationFormCtrl::NameValidateInput(const std::string& /*text*/, int /*charIndex*/,
                                                char32_t addedChar) const {
    return AccountRules::FitsInName(payType, addedChar) ? addedChar : 0;
}

void InformationFormCtrl::SaveBtnOn() {
    const std::string name = nameInputField->Text(), account = accountField->Text();
    // Emptiness is tested before the form, so that a blank account gets the toast about empty
    // fields and is not counted as a format error. A blank name matters only where the method
    // needs one.
    if (account.empty() || (name.empty() && AccountRules::NeedsName(payType)))
        return ShowToast(CashOutText::FieldsEmpty);
    if (!AccountRules::CheckInfoFormat(payType, account)) {
        // The statistic carries the method's name, not the account that was typed.
        RizadUdevEza::DataAPI(EnumName(CashOutStatEvent::account_format_error), {}, {}, EnumName(payType));
        return ShowToast(CashOutText::BadAccount);
    }

    CashOutData& data = CashOutData::Instance();
    data.SetCashoutAccount(payType, account, name);
    // `onlySave` and `payType` are still read after this call, so closing must not destroy the
    // component at once.
    CloseSelf();
    if (onlySave) return ShowToast(CashOutText::AccountSaved);
    data.UsePayType = payType;  // a new day's list may have selected another meanwhile
    OpenForm(CashOutFormPath::WithdrawalForm);
}

void InformationFormCtrl::CloseBtnOn() {
    // The toast appears only where a withdrawal was to follow. Either way, what was typed is not
    // stored.
    if (!onlySave) ShowToast(CashOutText::NotCompleted);
    CloseSelf();
}

}  // namespace pw
