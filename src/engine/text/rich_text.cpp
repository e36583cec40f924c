/*
 * Turns markup into characters with a style beside each, and escapes text so that this reading
 * gives it back unchanged. ParseRichText takes the markup piece by piece: a tag changes OpenTags,
 * and everything else goes through Append with the style that OpenTags gives at that moment.
 * PlainText uses the same Append with the default style. Append keeps `characters` and `styles`
 * equally long, so one index serves both.
 */
#include "engine/text/rich_text.h"

#include "engine/base/strings.h"
#include "engine/text/locale/unicode.h"

namespace pw {
namespace {

constexpr int kLargestSize = 500;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"black", 0x000000},   {"blue", 0x0000FF},   {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},   {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},
    {"white", 0xFFFFFF},   {"yellow", 0xFFFF00}};

std::optional<Color> TagColor(std::string_view value) {
    for (const auto& [name, rgb] : kColorNames)
        if (EqualIgnoringCase(value, name)) return Color::FromHex(rgb);
    return Color::FromHexText(value);
}

/// The tags that are open at a point of the text. Each kind nests by itself.
class OpenTags {
public:
    /// Takes what stands between the angle brackets; false if that is no tag.
    bool Apply(std::string_view tag) {
        // Without an equals sign `equals` is npos, and the name is the whole tag.
        const size_t equals = tag.find('=');
        const std::string name = LowerCased(tag.substr(0, equals));
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        // The length test keeps a single quote mark from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);

        // For bold and italic only the depth matters: after `<b><b>x</b>` the text is still bold.
        if (name == "b") return Open(bold_, std::optional(true));
        if (name == "i") return Open(italic_, std::optional(true));
        if (name == "color") return Open(colors_, TagColor(value));
        if (name == "size") return Open(sizes_, TagSize(value));
        if (name == "/b") return Close(bold_);
        if (name == "/i") return Close(italic_);
        if (name == "/color") return Close(colors_);
        // An unknown name stops at the comparison, so it closes nothing and the tag is shown as
        // text.
        return name == "/size" && Close(sizes_);
    }

    CharacterStyle Style() const {
        return {.color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                .size = sizes_.empty() ? 0.f : sizes_.back(),
                .bold = !bold_.empty(),
                .italic = !italic_.empty()};
    }

private:
    static std::optional<int> TagSize(std::string_view value) {
        const auto size = ParseNumber<int>(value);
        // An empty optional compares less than any number, so a value that is no number fails here
        // like 0 does. Sizes 1 to 500 pass.
        return size > 0 && size <= kLargestSize ? size : std::nullopt;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    std::vector<bool> bold_, italic_;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
};

void Append(StyledText& text, std::string_view piece, const CharacterStyle& style) {
    text.characters += Unicode::ToUtf32(piece);
    // Gives the style to the new characters only; earlier ones keep theirs. The count is of
    // characters, so "é" gets one style for its two bytes.
    text.styles.resize(text.characters.size(), style);
}

}  // namespace

StyledText PlainText(std::string_view text) {
    StyledText styled;
    Append(styled, text, {});
    return styled;
}

StyledText ParseRichText(std::string_view markup) {
    StyledText styled;
    OpenTags tags;
    // What is shown and what is used up differ: `&lt;` shows one character and takes four bytes.
    const auto take = [&](std::string_view shown, size_t length) {
        Append(styled, shown, tags.Style());
        markup.remove_prefix(length);
    };
    while (!markup.empty()) {
        // Searching from 1 makes each piece at least one byte long, so the loop always moves on.
        // Both marks are ASCII, so a cut never falls inside a UTF-8 character.
        const size_t next = std::min(markup.find_first_of("<&", 1), markup.size());
        // A tag must close before the next `<` or `&`. In "< b <b>c" the first piece, "< b ", has
        // no `>` and is shown; then `<b>` is read as a tag.
        const size_t close = markup.substr(0, next).find('>');
        // Apply changes the open tags, so it must be the last condition. When it refuses, nothing
        // has changed and the piece falls through to be shown.
        if (markup.starts_with('<') && close != markup.npos && tags.Apply(markup.substr(1, close - 1)))
            markup.remove_prefix(close + 1);
        else if (markup.starts_with("&lt;"))
            take("<", 4);
        else if (markup.starts_with("&amp;"))
            take("&", 5);
        else
            take(markup.substr(0, next), next);
    }
    return styled;
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    // Bytes of longer UTF-8 characters are all above ASCII and pass unchanged. `>` needs no
    // escape, since it means something only after a `<`.
    for (const char& byte : text)
        escaped += byte == '<' ? "&lt;" : byte == '&' ? "&amp;" : std::string_view(&byte, 1);
    return escaped;
}

}  // namespace pw
