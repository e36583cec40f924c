#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text beyond ASCII. Strings are UTF-8 everywhere; malformed input becomes U+FFFD.
namespace pw::Unicode {

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);
bool IsValidUtf8(std::string_view text);

/// Lengths and positions in UTF-16 units, as the server and the SDK count characters.
size_t Utf16Length(std::string_view text);

/// The range is clamped to the text. Half of a pair that it cuts through is left out.
std::string Utf16Substring(std::string_view text, size_t start, size_t length = std::string::npos);

/// Character by character, and the same in every language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);  // a decimal digit of any script
bool IsLetterOrDigit(char32_t character);
bool IsMark(char32_t character);  // an accent or vowel sign that joins the letter before it
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);
bool IsInvisible(char32_t character);  // joiners, direction marks and the like

/// The text without white space of any script at its ends.
std::string Trim(std::string_view text);

/// The ascending positions at which a new line may start, ending with the text's length.
std::vector<size_t> LineBreaks(std::u32string_view text, std::string_view languageTag = "en");

/// The ascending positions at which a character, as a reader counts them, ends.
std::vector<size_t> GraphemeBreaks(std::u32string_view text);

/// Whether the first letter is of a script written from right to left.
bool StartsRightToLeft(std::u32string_view text);

}  // namespace pw::Unicode
