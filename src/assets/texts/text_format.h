#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace pw {

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> arguments);

/// Replaces "{0}", "{1}" and so on by the arguments; "{0:D2}" pads a number with zeros, and "{{" and
/// "}}" are braces. Anything else, such as a placeholder without an argument, stays as written.
template <class... Args>
std::string FormatText(std::string_view text, const Args&... arguments) {
    return FillPlaceholders(text, {fmt::format("{}", arguments)...});
}

/// The numbers of the arguments that the text uses.
std::set<int> PlaceholdersOf(std::string_view text);

}  // namespace pw
