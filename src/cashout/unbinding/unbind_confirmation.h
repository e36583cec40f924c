#pragma once

#include <string>

#include "state/cashout/balance_change.h"
#include "ui/forms/base_form.h"

namespace pw {

class Label;

/// Names the price of unbinding a device, and has the server do it.
class UnbindConfirmFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void Init(Decimal price, const std::string& deviceId4Show, const std::string& fullDeviceId);
    void UnbindCallback(const std::string& reply);

private:
    void OnCloseBtnClose() { CloseSelf(); }
    void OnConfirmBtnClose();
    void Complete();
    static void CloseUncoveredWithdrawal();

    Ref<Label> titleText, consumeNumText;
    Ref<Node> cancelBtn, confirmBtn;
    Decimal consumeNum;  // the price in coins
    std::string deviceId;
    BalanceChange payment_;
};

}  // namespace pw
