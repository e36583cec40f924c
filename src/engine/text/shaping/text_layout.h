#pragma once

#include <string>
#include <vector>

#include "engine/base/maths/math.h"
#include "engine/text/rich_text.h"

namespace pw {

class Font;

struct PlacedGlyph {
    const Font* font;
    uint32_t index;
    size_t character;  // the first that it stands for, counted without tags
    Vec2 origin;       // on the baseline
    float size;
    CharacterStyle style;
};

/// A text set in a box. Points are from the box's bottom left, with +Y up.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // line by line, from left to right
    std::vector<float> carets;        // the x before each character, and after the last
    int lineCount = 0;
    float scale = 1;  // below 1 when it was shrunk
    Rect bounds;
    bool overflows = false;
};

}  // namespace pw
