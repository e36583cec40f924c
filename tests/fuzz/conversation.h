#pragma once

#include <string_view>

#include "engine/data/json.h"

namespace pw::fuzz {

/// A player's requests of every operation, as a list of {"path", "device", "body", "wait"}.
Json SampleRequests();

/// Has the stand-in server's operations answer such a list from a fresh ledger, with the cipher but without
/// HTTP. Gives the last content of each path that was answered with success.
Json Converse(const Json& requests);

}  // namespace pw::fuzz
