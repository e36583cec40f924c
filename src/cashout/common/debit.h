#pragma once

#include "engine/data/decimal.h"

namespace pw {

/// Coins that a request asks the server to take. Make it when the request is sent.
class Debit {
public:
    Debit() = default;
    explicit Debit(Decimal coins);

    /// Takes the coins off the game's balance, now that the server has. If the balance has moved since the
    /// request, it may be a figure of the server's that lacks them already: then the server is asked.
    void Settle() const;

private:
    Decimal coins_, balanceBefore_;
};

}  // namespace pw
