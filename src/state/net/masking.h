#pragma once

#include <string>
#include <string_view>

// Keeps payout accounts, holder names, tokens and device ids out of the log.
namespace pw {

/// Shows only whether there is a value.
std::string Masked(std::string_view secret);

/// The text with the values of its private members masked. It need not be whole JSON; a long one is cut.
std::string MaskedJson(std::string_view text);

}  // namespace pw
