#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/fonts/font.h"

namespace pw {

/// A glyph of a shaped line; lengths are in ems.
struct ShapedGlyph {
    const Font* font;
    uint32_t index;    // 0 where the font lacks the character
    size_t character;  // the first that it stands for
    float advance;
    Vec2 offset;
};

/// The glyphs of one line from left to right, joined and ordered. `fonts` has one for each character.
std::vector<ShapedGlyph> Shape(std::u32string_view line, std::span<const Font* const> fonts, bool rightToLeft,
                               const std::string& languageTag);

}  // namespace pw
