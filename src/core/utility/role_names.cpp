/*
 * Judges a player's name by blankness, banned characters and width, in that order, and texts by
 * the kinds of their characters.
 */
#include "core/utility/role_names.h"

#include <algorithm>

#include "engine/text/locale/unicode.h"

namespace pw::Utility {

NameResult CheckRoleName(std::string_view name) {
    // This has to precede the ban check: a space is banned, so a name of nothing but spaces would
    // otherwise give `InVaildChar`.
    if (IsNullOrEmpty(name)) return NameResult::Null;
    if (HasBanCharInString(name)) return NameResult::InVaildChar;
    const int length = GetByteCount(name);
    return length < MIN_EN_NAME_LEN || length > MAX_EN_NAME_LEN ? NameResult::OutOfLength : NameResult::Vaild;
}

bool HasBanCharInString(std::string_view str) {
    return std::ranges::any_of(Unicode::ToUtf32(str), IsBanChar);
}

bool IsSpecialChar(char32_t c) { return !IsChineseChar(c) && !Unicode::IsLetterOrDigit(c); }

bool IsValidText(std::string_view text) {
    return std::ranges::none_of(Unicode::ToUtf16(text), IsSpecialChar);
}

// Twelve ASCII letters and six Chinese characters both give 12. A character beyond U+FFFF takes
// two UTF-16 units and so counts as 4.
int GetByteCount(std::string_view text) {
    int count = 0;
    for (const char16_t unit : Unicode::ToUtf16(text)) count += unit < 0x80 ? 1 : 2;
    return count;
}

}  // namespace pw::Utility
