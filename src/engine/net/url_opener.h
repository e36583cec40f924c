#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Opens links in the player's browser. Main thread only.
namespace pw::UrlOpener {

/// Only http, https, mailto and app-store links are opened, never through a shell; on a simulated clock
/// they are listed instead. Tells whether it was one.
bool Open(std::string_view url);

/// The links listed since last asked.
std::vector<std::string> Take();

}  // namespace pw::UrlOpener
