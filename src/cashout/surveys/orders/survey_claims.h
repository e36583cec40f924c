#pragma once

#include <deque>
#include <optional>
#include <string>

#include "state/cashout/balance_change.h"
#include "state/cashout/records.h"

namespace pw {

/// Claims survey rewards and sees each onto the balance exactly once, whatever becomes of the form
/// meanwhile. It lasts for the run.
class SurveyClaims {
public:
    static SurveyClaims& Instance();

    /// Claims the orders whose ids stand between the commas. It is ignored while another claim is in
    /// flight. An open survey form is handed the reward, and owes one call of Credit for it.
    void Claim(const std::string& surveysId);

    void Credit(Decimal reward);

private:
    void OnReply(const std::string& surveysId, const std::optional<PollfishRewardDTO>& reply);

    bool inFlight_ = false;
    std::deque<BalanceChange> unsettled_;  // claims sent that have neither failed nor been credited
};

}  // namespace pw
