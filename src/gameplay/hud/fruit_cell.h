#pragma once

#include <string>

namespace pw {

/// How many of all kinds of fruit the player has, such as "3/25".
std::string FruitTally();

}  // namespace pw
