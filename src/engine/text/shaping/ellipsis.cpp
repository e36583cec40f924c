/*
 * Bounds a long text, then finds by bisection the longest run of whole graphemes that fits a box
 * with an ellipsis after it.
 */
#include "engine/text/shaping/ellipsis.h"

#include <algorithm>

#include "engine/text/locale/unicode.h"
#include "engine/text/shaping/typesetter.h"

namespace pw {

std::string StartWorthSetting(std::string_view text) {
    constexpr size_t kMostCharacters = 400;
    return Unicode::ToUtf8(Unicode::ToUtf32(text).substr(0, kMostCharacters));
}

TextLayout SetWithEllipsis(std::string_view text, const TextFormat& format, const std::string& languageTag,
                           Vec2 box) {
    const std::u32string whole = Unicode::ToUtf32(StartWorthSetting(text));
    const auto setUpTo = [&](size_t end) {
        return Typesetter(Unicode::ToUtf8(whole.substr(0, end) + U'…'), format, languageTag).Set(box);
    };
    const std::vector<size_t> ends = Unicode::GraphemeBreaks(whole);
    // Bisection supposes that once one start overflows, longer ones do too.
    const auto tooLong =
        std::ranges::partition_point(ends, [&](size_t end) { return !setUpTo(end).overflows; });
    // The end before the first that overflows is the longest fit; without one, the ellipsis stands
    // alone.
    return setUpTo(tooLong == ends.begin() ? 0 : *std::prev(tooLong));
}

}  // namespace pw
