#pragma once

#include "state/cashout/records.h"

namespace pw {

/// The server's latest list of tiers and methods; an empty one while there is none. A late answer may
/// replace it at any time, so keep no pointer into it and trust no index.
const WithdrawDetailDTO& CurrentOffer();

/// Null where the current offer has none.
const Bracket* OfferedTier(int index);
const Account* OfferedMethod(int index);

/// The newcomer's tier is paid once, and has no conditions.
inline bool IsNewcomerTier(const Bracket& tier) { return tier.bracketId == 0; }

}  // namespace pw
