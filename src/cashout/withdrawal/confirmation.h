#pragma once

#include <string>

#include "state/cashout/balance_change.h"
#include "state/cashout/pay_type.h"
#include "state/cashout/records.h"
#include "ui/forms/base_form.h"

namespace pw {

class Image;
class Label;

/// Shows one withdrawal and sends it. What it shows is what is sent and settled, even if the selection
/// changes or the form closes before the answer.
class WithdrawalFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;

    /// Takes up the selected tier and method.
    void Show();

    /// Greys the apply button and puts a count of seconds on it.
    void ApplyTime();

    void WithdrawCallback(const std::string& reply);

private:
    void Find();
    void ShowListText();
    void ShowButtons();
    void CloseBtnOn();
    void EditAgainBtnOn();
    void ApplyBtnOn();
    void Complete();
    void AskToUnbind(const WithdrawResultDTO& result);

    static constexpr int allTime = 3;  // seconds

    Ref<Node> NameObject, EditAgainBtn, ApplyBtn;
    Ref<Label> AmountValue, AccountValue, NameValue, ApplyText;
    Ref<Image> MethodImage, ApplyBtnImage;
    bool btning = false;  // a request is in flight

    Bracket tier_;
    PayType method_{};
    BalanceChange payment_;
};

}  // namespace pw
