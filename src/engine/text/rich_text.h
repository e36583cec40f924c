#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths/color.h"

namespace pw {

/// What the tags round a character ask for.
struct CharacterStyle {
    std::optional<Color> color;
    float size = 0;  // 0 is the label's own
    bool bold = false;
    bool italic = false;
};

/// A text without its tags, and the style of each character.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

StyledText PlainText(std::string_view text);

/// Reads `<b>`, `<i>`, `<size=40>`, `<color=#RRGGBB[AA]>` or `<color=name>`, their closing tags,
/// `&lt;` and `&amp;`. Anything else is shown as it stands.
StyledText ParseRichText(std::string_view markup);

/// Makes text from a player or a server safe to put into markup.
std::string EscapeRichText(std::string_view text);

}  // namespace pw
