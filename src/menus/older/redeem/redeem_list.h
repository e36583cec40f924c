#pragma once

#include "menus/older/redeem/redeem_records.h"
#include "ui/common/tip_form.h"

namespace pw {

/// Lists what the player has collected. Its cells fill themselves.
class RedeemForm final : public TipForm {
public:
    RedeemForm() : TipForm("Mask/Bg/Close") {}
};

/// One cell of the redeem list: an amount, and a button that tells what it is good for.
class RedeemItem final : public Widget {
public:
    enum Kind { kCash = 1, kCashCard = 2, kGold = 3, kFruit = 4, kPhone = 5 };

    void Describe(Fields& fields) override;

    int type = 0;  // a Kind

private:
    void OnStart() override;
    void OnDisable() override { UndoBindings(); }

    void Explain();
};

}  // namespace pw
