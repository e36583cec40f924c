#pragma once

#include "engine/base/named_enum.h"

namespace pw {

/// `Display` is Dosis ExtraBold, `BuiltInBold` is Noto Sans Bold. `Logo` is Dosis in every language.
PW_ENUM(FontFamily, Display, BuiltInBold, Logo);

PW_ENUM(TextAlign, Left, Center, Right);
PW_ENUM(TextVAlign, Top, Middle, Bottom);

/// What decides where the glyphs of a text go. Sizes are canvas units to the em.
struct TextFormat {
    FontFamily font = FontFamily::Display;
    float size = 32;
    float minSize = 0;  // the least it shrinks to; 0 picks a readable one
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool rich = true;
    bool wrap = true;
    bool shrink = true;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace pw
