/*
 * Formats a fraction as a decimal with up to seven significant digits.
 */
#include "gameplay/math/integer/fraction.h"

#include <fmt/format.h>

namespace pw {

std::string VFactor::ToString() const { return fmt::format("{:.7G}", single()); }

}  // namespace pw
