#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text. Bytes are kept in strings throughout.
namespace pw {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// Nothing unless the text is padded Base64 of the standard alphabet; white space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

/// Lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

/// Percent-escapes all but letters, digits and "-._~".
std::string UrlEscaped(std::string_view text);

}  // namespace pw
