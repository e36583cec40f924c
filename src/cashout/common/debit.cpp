/*
 * Notes the balance when a request is made, so that Settle can subtract only from an unchanged
 * one: 500 less 100 gives 400.
 */
#include "cashout/common/debit.h"

#include "state/cashout/cash_out_data.h"

namespace pw {

Debit::Debit(Decimal coins) : coins_(coins), balanceBefore_(CashOutData::Instance().Bonus()) {}

void Debit::Settle() const {
    CashOutData& data = CashOutData::Instance();
    if (data.Bonus() == balanceBefore_)
        data.SetBonus(balanceBefore_ - coins_);
    else
        data.GetCashoutUserData();
}

}  // namespace pw
