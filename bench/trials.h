#pragma once

#include <string_view>

#include "engine/data/json.h"

namespace pw::bench {

/// Runs the trial of that name in this process, and gives what it measured. Each needs a process of its own,
/// so that none finds what another has loaded.
Json RunTrial(std::string_view name);

}  // namespace pw::bench
