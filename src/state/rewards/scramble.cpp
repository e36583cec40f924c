/*
 * Applies the key to the text by exclusive or, starting the key again at its end; an empty key
 * leaves the text unchanged.
 */
#include "state/rewards/scramble.h"

#include "engine/text/locale/unicode.h"

namespace pw {

std::string Scrambled(std::string_view text, std::string_view key) {
    const std::u16string keyUnits = Unicode::ToUtf16(key);
    if (keyUnits.empty()) return std::string(text);
    std::u16string units = Unicode::ToUtf16(text);
    for (size_t i = 0; i < units.size(); ++i) units[i] ^= keyUnits[i % keyUnits.size()];
    return Unicode::ToUtf8(units);
}

}  // namespace pw
