#pragma once

#include "state/cashout/pay_type.h"
#include "ui/forms/base_form.h"

namespace pw {

/// Tells that the server has accepted a withdrawal.
class CongratulationFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;

    /// Two methods come with a further line. The form opens with that of the selected method.
    void ShowNoticeOf(PayType method);

private:
    void OkBtnOn() { CloseSelf(); }

    Ref<Node> okBtn;
    float plainHeight_ = 0;
};

}  // namespace pw
