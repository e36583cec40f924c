#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Opens links in the player's browser. Main thread only.
namespace pw::UrlOpener {

/// Only http, https, mailto and app-store links are opened, never through a shell. Tells whether it was one.
bool Open(std::string_view url);

/// Until the run ends, links are listed and not opened, as they always are on a simulated clock.
void Record();

/// The links listed since last asked.
std::vector<std::string> Take();

}  // namespace pw::UrlOpener
