#pragma once

#include "ui/forms/bindings.h"

namespace pw {

class NewCashOutFormCtrl;

/// A withdraw button as a section of the cash-out screen's list. No flow creates it, and its button has no
/// effect: the screen has one of its own.
class CashOutBtnRootCtrl final : public Widget {
public:
    void Init(Ref<pw::NewCashOutFormCtrl> newCashOutFormCtrl);
    void AddListener() {}
    void CashOutBtnOn() {}
    void Clean() { GetNode().Destroy(); }

    Ref<Node> CashOutBtn;
    Ref<pw::NewCashOutFormCtrl> NewCashOutFormCtrl;
};

}  // namespace pw
