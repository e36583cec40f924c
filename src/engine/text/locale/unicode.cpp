/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and answers questions about characters and break
 * positions through ICU. UTF-8 input goes through Decode, which reports a malformed sequence as a
 * negative number; ToUtf32 turns that into U+FFFD, and the UTF-16, case and trimming functions
 * build on its result. Output to UTF-8 goes through Append, which replaces what cannot be encoded.
 * Both break functions hand a new ICU iterator to Breaks, which turns UTF-16 offsets into counts
 * of whole characters.
 */
#include "engine/text/locale/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pw::Unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Calls `visit` with each character, or with a negative number for a malformed sequence.
template <class Visit>
void Decode(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t i = 0; i < text.size();) {
        UChar32 character;
        // The macro itself moves `i` on by at least one byte, even over malformed input, so the
        // loop ends.
        U8_NEXT(bytes, i, text.size(), character);
        visit(character);
    }
}

void Append(std::string& text, char32_t character) {
    // U8_APPEND_UNSAFE checks nothing, so this must come first. A lone surrogate that U16_NEXT
    // lets through in ToUtf8 is caught here.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = kReplacement;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::string Mapped(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string mapped;
    // The mapping gives one character for one, so "ß" stays "ß" in capitals instead of growing to
    // "SS". The number of bytes may still change.
    for (const char32_t character : ToUtf32(text)) Append(mapped, map(character));
    return mapped;
}

std::vector<size_t> Breaks(std::u32string_view text, icu::BreakIterator* made, UErrorCode status) {
    // Takes ownership before the status is looked at, so the iterator is freed when the next line
    // throws.
    const std::unique_ptr<icu::BreakIterator> iterator(made);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot break text: ") + u_errorName(status));
    const auto units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), text.size());
    // The iterator refers to `units` instead of copying it, so the string must live unchanged
    // until the loop is done.
    iterator->setText(units);

    std::vector<size_t> breaks;
    size_t characters = 0;
    // ICU counts UTF-16 units, callers count characters: in "a😀b" the grapheme ends 1, 3, 4 become
    // 1, 2, 3. Position 0 is never listed, and empty text gives an empty list.
    for (int32_t from = 0, to; (to = iterator->next()) != icu::BreakIterator::DONE; from = to)
        breaks.push_back(characters += units.countChar32(from, to - from));
    return breaks;
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    Decode(text, [&](UChar32 character) { characters += character < 0 ? kReplacement : character; });
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : ToUtf32(text)) {
        // ToUtf32 yields no surrogates, so each character is either one unit or a proper pair:
        // U+1F600 becomes D83D DE00.
        if (U_IS_BMP(character))
            units += static_cast<char16_t>(character);
        else
            units += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size();) {
        UChar32 character;
        U16_NEXT(text, i, text.size(), character);
        Append(bytes, character);
    }
    return bytes;
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) Append(bytes, character);
    return bytes;
}

std::string ToUtf8(char32_t character) { return ToUtf8(std::u32string_view(&character, 1)); }

bool IsValidUtf8(std::string_view text) {
    bool valid = true;
    // Tests the sign and not U+FFFD, because a text may rightly contain that character.
    Decode(text, [&](UChar32 character) { valid &= character >= 0; });
    return valid;
}

size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

std::string Utf16Substring(std::string_view text, size_t start, size_t length) {
    const std::u16string units = ToUtf16(text);
    // `substr` throws when the start lies past the end, hence the clamp; it shortens a too great
    // length by itself.
    auto part = std::u16string_view(units).substr(std::min(start, units.size()), length);
    // Without these two steps a cut pair would come out as U+FFFD. In "a😀b", start 2 and length 2
    // take the second half and "b", which leaves "b"; start 0 and length 2 leave "a".
    if (!part.empty() && U16_IS_TRAIL(part.front())) part.remove_prefix(1);
    if (!part.empty() && U16_IS_LEAD(part.back())) part.remove_suffix(1);
    return ToUtf8(part);
}

std::string ToUpper(std::string_view text) { return Mapped(text, u_toupper); }
std::string ToLower(std::string_view text) { return Mapped(text, u_tolower); }

bool IsLetter(char32_t character) { return u_isalpha(character); }
bool IsDigit(char32_t character) { return u_isdigit(character); }
bool IsLetterOrDigit(char32_t character) { return u_isalnum(character); }
bool IsMark(char32_t character) { return U_GET_GC_MASK(character) & U_GC_M_MASK; }
// This is the Unicode property, so no-break spaces count too, while U+200B does not.
bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(character); }
bool IsControl(char32_t character) { return u_charType(character) == U_CONTROL_CHAR; }
bool IsInvisible(char32_t character) {
    return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::string Trim(std::string_view text) {
    const std::u32string characters = ToUtf32(text);
    std::u32string_view kept = characters;
    while (!kept.empty() && IsWhiteSpace(kept.front())) kept.remove_prefix(1);
    while (!kept.empty() && IsWhiteSpace(kept.back())) kept.remove_suffix(1);
    return ToUtf8(kept);
}

std::vector<size_t> LineBreaks(std::u32string_view text, std::string_view languageTag) {
    UErrorCode status = U_ZERO_ERROR;
    // Keeps the language alone: "zh-Hant-TW" becomes "zh".
    icu::Locale locale(std::string(languageTag.substr(0, languageTag.find_first_of("-_"))).c_str());
    locale.setKeywordValue("lb", "strict", status);  // no small kana or long-vowel mark starts a line
    locale.setKeywordValue("lw", "phrase", status);  // Japanese keeps a word and its particles together
    auto* iterator = icu::BreakIterator::createLineInstance(locale, status);
    // ICU calls do nothing once the status holds a failure, so the single check in Breaks covers
    // the keywords as well.
    std::vector<size_t> breaks = Breaks(text, iterator, status);

    // Korean is set with its words whole, though the general rules allow a break after any syllable.
    const auto isHangul = [](char32_t c) { return ublock_getCode(c) == UBLOCK_HANGUL_SYLLABLES; };
    // `at - 1` is valid because Breaks never lists 0, and the size test keeps the final break. In
    // "한국 팀" the break between the first two syllables goes; the one after the space stays.
    std::erase_if(breaks, [&](size_t at) {
        return at < text.size() && IsLetterOrDigit(text[at - 1]) && isHangul(text[at]);
    });
    return breaks;
}

std::vector<size_t> GraphemeBreaks(std::u32string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    auto* iterator = icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status);
    return Breaks(text, iterator, status);
}

bool StartsRightToLeft(std::u32string_view text) {
    for (const char32_t character : text) {
        // Digits, spaces and punctuation have neither direction and are passed over, so "12 שלום"
        // starts right to left. Text without a strong direction counts as left to right.
        const UCharDirection direction = u_charDirection(character);
        if (direction == U_LEFT_TO_RIGHT) return false;
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
    }
    return false;
}

}  // namespace pw::Unicode
