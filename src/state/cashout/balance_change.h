#pragma once

#include "engine/data/decimal.h"

namespace pw {

/// A request that has the server change the balance, and the same change to the game's copy of it once the
/// server has. A figure that the server sends in between may or may not hold the change: then the server is
/// asked instead. Several may be under way at once.
class BalanceChange {
public:
    /// Call it as the request is sent.
    static BalanceChange Begin();

    /// A reward of nothing repeats one whose reply was lost, so that too is left to the server.
    void Credit(Decimal coins) const;
    void Debit(Decimal coins) const;

private:
    void Settle(Decimal coins) const;

    Decimal serverFigure_;
};

}  // namespace pw
