#pragma once

#include "engine/settings.h"

// The addresses, links and keys of a deployment. The defaults are for development and are no secret.
namespace pw {

/// The cash-out server, without a trailing "/". When it is empty the program starts its own.
inline constexpr Setting kServerUrl{"server-url", ""};

/// The reward-record server; the cash-out server when it is empty.
inline constexpr Setting kRewardServerUrl{"reward-server-url", ""};

/// What a development run uses in place of the two above, where they are set.
inline constexpr Setting kDebugServerUrl{"debug-server-url", ""};
inline constexpr Setting kDebugRewardServerUrl{"debug-reward-server-url", ""};

/// Eight letters, shared with both servers.
inline constexpr Setting kServerKey{"server-key", "plankway"};

/// Two sites whose "Date" header gives the time, with a comma between; the cash-out server when empty.
inline constexpr Setting kTimeSites{"time-sites", ""};

/// The encrypted store's key, 32 letters and digits, and its 16-byte initialisation vector in Base64.
inline constexpr Setting kStoreKey{"store-key", "PlankwayDevelopmentStoreKey00001"};
inline constexpr Setting kStoreIv{"store-iv", "UGxhbmt3YXlTdG9yZUlWMQ=="};

/// Nine lower-case letters. The build scrambles the reward tiers with it, so both must see one value.
inline constexpr Setting kScrambleKey{"scramble-key", "mountains"};

/// The click-tracking address that a shared link points to, up to its link identifier.
inline constexpr Setting kShareUrl{"share-url",
                                   "https://share.plankway.example/click/PlankwayDevelopment001"};

}  // namespace pw
