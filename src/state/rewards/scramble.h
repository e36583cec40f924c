#pragma once

#include <string>
#include <string_view>

namespace pw {

/// Combines each UTF-16 unit of the text with the repeated key by exclusive or; its own inverse.
std::string Scrambled(std::string_view text, std::string_view key);

}  // namespace pw
