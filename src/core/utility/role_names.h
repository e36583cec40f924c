#pragma once

#include <string_view>

// Checks of a name that a player chose.
namespace pw::Utility {

inline constexpr int MIN_EN_NAME_LEN = 1, MAX_EN_NAME_LEN = 12;
inline constexpr char32_t CHINESE_CHAR_START = 0x4E00, CHINESE_CHAR_END = 0x9FFF;
inline constexpr std::u32string_view s_ban_chars = U"\n\r ";

enum class NameResult { Vaild, Null, OutOfLength, InVaildChar };

NameResult CheckRoleName(std::string_view name);

constexpr bool IsBanChar(char32_t c) { return s_ban_chars.find(c) != s_ban_chars.npos; }
bool HasBanCharInString(std::string_view str);

constexpr bool IsChineseChar(char32_t c) { return c >= CHINESE_CHAR_START && c <= CHINESE_CHAR_END; }

/// Neither Chinese, nor a letter, nor a digit.
bool IsSpecialChar(char32_t c);
bool IsValidText(std::string_view text);

/// Whether the character counts as a wide one: it takes more than one byte.
constexpr bool IsQuanjiaoChar(std::string_view text) { return text.size() > 1; }

/// The length with every wide UTF-16 unit counted twice.
int GetByteCount(std::string_view text);

/// Also true for nothing but spaces.
constexpr bool IsNullOrEmpty(std::string_view str) { return str.find_first_not_of(' ') == str.npos; }

}  // namespace pw::Utility
