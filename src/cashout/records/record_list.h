#pragma once

#include <string>
#include <vector>

#include "ui/forms/base_form.h"

namespace pw {

/// The row of one past withdrawal.
class MyRecordFormItem final : public Component {
public:
    /// Draws the record at `index` of the latest list.
    void Init(int index);
    void Clean() { GetNode().Destroy(); }
};

/// Lists the player's withdrawals as the server reports them.
class MyRecordFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;
    void WithdrawRecordCallback(const std::string& reply);

private:
    void CloseBtnOn() { CloseSelf(); }

    /// The server takes no appeals, so the template draws this button as a mere emblem.
    void AppealBtnOn() {}

    std::vector<Ref<MyRecordFormItem>> MyRecordFormItemList;
};

}  // namespace pw
