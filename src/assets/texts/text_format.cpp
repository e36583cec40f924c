/*
 * Scans a text once from left to right, and serves both filling in arguments and collecting their
 * numbers. At each position Expand asks PlaceholderAtStart for a placeholder, and the callback
 * decides whether it is replaced. Replacements go straight to the result and are not scanned
 * again, so an argument that contains "{0}" appears as it is.
 */
#include "assets/texts/text_format.h"

#include <cstdint>
#include <optional>

#include "engine/base/strings.h"

namespace pw {
namespace {

struct Placeholder {
    uint8_t index;
    uint8_t digits;  // the least to print
    size_t length;   // of the placeholder itself
};

std::optional<Placeholder> PlaceholderAtStart(std::string_view text) {
    if (!text.starts_with('{')) return std::nullopt;
    const size_t close = text.find('}');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view inside = text.substr(1, close - 1);
    const size_t padding = inside.find(":D");
    const auto index = ParseNumber<uint8_t>(inside.substr(0, padding));
    // For "{1:D3}" the inside is "1:D3", which gives index 1, three digits and a length of 6.
    // Without ":D" the whole inside is the index, and the "0" means no padding.
    const auto digits =
        ParseNumber<uint8_t>(padding == std::string_view::npos ? "0" : inside.substr(padding + 2));
    if (!index || !digits) return std::nullopt;
    return Placeholder{*index, *digits, close + 1};
}

std::string Padded(std::string number, size_t digits) {
    const size_t sign = number.starts_with('-') ? 1 : 0;
    // The sign does not count as a digit, and zeros go in after it: "-5" with three digits becomes
    // "-005".
    if (number.size() < digits + sign) number.insert(sign, digits + sign - number.size(), '0');
    return number;
}

/// `fill` gives a placeholder's replacement, or nothing to keep it.
template <class Fill>
std::string Expand(std::string_view text, Fill fill) {
    std::string result;
    while (!text.empty()) {
        const auto placeholder = PlaceholderAtStart(text);
        if (const auto replacement = placeholder ? fill(*placeholder) : std::nullopt) {
            result += *replacement;
            text.remove_prefix(placeholder->length);
        } else {
            result += text.front();
            // A doubled brace is written once and skipped as a pair, so "{{0}}" comes out as
            // "{0}".
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> arguments) {
    return Expand(text, [&](Placeholder placeholder) -> std::optional<std::string> {
        if (placeholder.index >= arguments.size()) return std::nullopt;
        return Padded(arguments.begin()[placeholder.index], placeholder.digits);
    });
}

std::set<int> PlaceholdersOf(std::string_view text) {
    std::set<int> indices;
    Expand(text, [&](Placeholder placeholder) -> std::optional<std::string> {
        indices.insert(placeholder.index);
        // An empty replacement, unlike nullopt, makes Expand skip the whole placeholder. The
        // expanded text itself is thrown away.
        return "";
    });
    return indices;
}

}  // namespace pw
