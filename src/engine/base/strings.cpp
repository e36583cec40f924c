/*
 * Cuts and compares text byte by byte. Trimmed, Split and Words return views into the caller's
 * text, which must outlive them, while LowerCased makes a copy.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace pw {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// Bytes outside A to Z pass unchanged, so UTF-8 sequences stay whole.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string LowerCased(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // What follows the last separator is a piece even when empty, so the result has at least one:
    // "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trimmed(text)).empty()) {
        // For the last word nothing is found, and substr then takes all that is left.
        words.push_back(text.substr(0, text.find_first_of(kSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

}  // namespace pw
