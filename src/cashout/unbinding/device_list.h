#pragma once

#include <string>
#include <vector>

#include "state/cashout/records.h"
#include "ui/forms/base_form.h"

namespace pw {

class Label;

/// The first three characters, a star and the last three; of a shorter id, what there is.
std::string MaskedDeviceId(std::string_view id);

/// The row of one bound device.
class UnbindDeviceItemCtrl final : public Widget {
public:
    void Describe(Fields& fields) override;
    void Init(const BoundDevice& device, Decimal price);

private:
    void OnUnbindBtnClick();

    Ref<Label> textDeviceId, textWithdrawedMoney;
    Ref<Node> btnUnbind;
    BoundDevice boundDevice;
    std::string deviceId4Show;
    Decimal unbindConsume;
};

/// Lists the devices that fill a payout account, so that the player can unbind one.
class UnbindDevicesFormCtrl final : public BaseUIForm {
public:
    void Describe(Fields& fields) override;
    void OnOpen() override;

    /// `unbindConsume` is the price of one unbinding in coins.
    void Init(const std::vector<BoundDevice>& boundList, Decimal unbindConsume, int maxBindNum);

    static std::string GetLocalDeviceId4Show();

private:
    void CloseBtnOn() { CloseSelf(); }
    void MakeRowsScroll();

    Ref<Node> row_, unbindDevicesTrans;
    Ref<Label> currentBoundNum, bindNumTips, localDeviceId;
};

}  // namespace pw
