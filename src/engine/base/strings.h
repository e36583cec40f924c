#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Byte-wise helpers for paths, keys and markup; letter case is ASCII's.
namespace pw {

std::string LowerCased(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::string_view Trimmed(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

/// The number that the whole text spells, if it fits `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace pw
