// Texts from tables, servers and players, as labels set them.
#include "engine/text/rich_text.h"
#include "engine/text/shaping/ellipsis.h"
#include "engine/text/shaping/typesetter.h"
#include "fuzz/target.h"

namespace pw::fuzz {
namespace {

constexpr Vec2 kBox{300, 90};

// Nested and escaped markup, right-to-left text with digits in it, scripts with combining marks,
// and an emoji made of two code points.
Seeds Texts() {
    return {"Get <color=#FFD700>50</color> <b>coins</b> &amp; <i><size=40>more</size></i>\n&lt;3",
            "<color=red>احصل على 50 <b>عملة</b></color> (now)", "สวัสดีชาวโลก नमस्ते दुनिया",
            "恭喜！<size=20>レベル</size> 다음 👍🏽"};
}

void SetText(std::string_view input) {
    const StyledText text = ParseRichText(input);
    Require(text.styles.size() == text.characters.size(), "each character has a style");
    // Escaping must turn markup into plain characters, so parsing the escaped text gives what
    // PlainText gives. Styles are not compared.
    Require(ParseRichText(EscapeRichText(input)).characters == PlainText(input).characters,
            "an escaped text is shown as it stands");

    const Typesetter typesetter(input, {}, "en");
    typesetter.PreferredHeight(kBox.x);
    for (const PlacedGlyph& glyph : typesetter.Set(kBox).glyphs) {
        Require(glyph.character < typesetter.Characters().size(), "a glyph stands for a character");
        // A NaN or an infinity in one of the three terms carries into the sum, so one test covers
        // them.
        Require(std::isfinite(glyph.origin.x + glyph.origin.y + glyph.size), "a glyph has a place");
    }
    // The result is dropped: this call is made for faults inside, with markup off and another
    // language.
    SetWithEllipsis(input, {.rich = false}, "th", kBox);
    AllowFaults("");
}

const Target kRichText(
    {"rich-text", SetText, Texts,
     "<b> </b> <i> </i> <size= </size> <color= <color=#00000000> </color> &lt; &amp; > nan "
     "\u202e \u2066 \u2029 \u200d \u0301 \ufe0f \u00ad"});

}  // namespace
}  // namespace pw::fuzz
