#pragma once

#include "engine/base/lifetime/callback.h"
#include "engine/data/decimal.h"

namespace pw {

/// A request that has the server change the balance, and the same change to the game's copy of it once the
/// server has. A figure that the server sends in between may or may not hold the change: then the server is
/// asked instead. Several may be under way at once.
class BalanceChange {
public:
    /// Call it as the request is sent.
    static BalanceChange Begin();

    /// One that an earlier run began, when the server's figure was `serverFigure`.
    static BalanceChange Since(Decimal serverFigure);

    Decimal ServerFigureAtBegin() const { return serverFigure_; }

    /// A reward of nothing repeats one whose reply was lost, so that too is left to the server.
    void Credit(Decimal coins) const;

    /// `settled`, if any, runs once the game's copy holds the change: at once, or when the server's
    /// figure has arrived.
    void Debit(Decimal coins, Action settled = {}) const;

private:
    void Settle(Decimal coins, Action settled = {}) const;

    Decimal serverFigure_;
};

}  // namespace pw
