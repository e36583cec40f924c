/*
 * Parses colour text by checking its length and "#", then requiring that hex digits fill the rest.
 */
#include "engine/base/maths/color.h"

#include <charconv>

namespace pw {

std::optional<Color> Color::FromHexText(std::string_view text) {
    constexpr size_t kRgb = 7, kRgba = 9;
    if ((text.size() != kRgb && text.size() != kRgba) || text.front() != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#FF000080" gives FF0000 after the shift, and alpha 128/255 from the low byte.
    return text.size() == kRgb ? FromHex(bits) : FromHex(bits >> 8).WithAlpha((bits & 255) / 255.f);
}

}  // namespace pw
