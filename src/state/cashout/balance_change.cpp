#include "state/cashout/balance_change.h"

#include "engine/base/lifetime/per_run.h"
#include "state/cashout/cash_out_data.h"

namespace pw {
namespace {

/// The sum of the changes that the game has made itself in this run.
RunValue<Decimal> ownChanges;

/// Moves only when the server tells a balance other than the game's.
Decimal ServerFigure() { return CashOutData::Instance().Bonus() - *ownChanges; }

}  // namespace

BalanceChange BalanceChange::Begin() { return Since(ServerFigure()); }

BalanceChange BalanceChange::Since(Decimal serverFigure) {
    BalanceChange change;
    change.serverFigure_ = serverFigure;
    return change;
}

void BalanceChange::Credit(Decimal coins) const {
    if (coins <= 0) return CashOutData::Instance().GetCashoutUserData();
    Settle(coins);
}

void BalanceChange::Debit(Decimal coins, Action settled) const { Settle(-coins, std::move(settled)); }

void BalanceChange::Settle(Decimal coins, Action settled) const {
    CashOutData& data = CashOutData::Instance();
    const Decimal balance = data.Bonus() + coins;
    if (ServerFigure() != serverFigure_ || balance < 0) {
        if (!settled) return data.GetCashoutUserData();
        return data.GetCashoutUserData([settled = std::move(settled)](bool) { settled(); });
    }
    *ownChanges += coins;
    data.SetBonus(balance);
    if (settled) settled();
}

}  // namespace pw
