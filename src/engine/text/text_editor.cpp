/*
 * Edits one line of text, kept as code points, with a caret and an anchor that bound the
 * selection. Typed characters are tried one by one on a copy, which replaces the text only if at
 * least one was taken. Setting the text empties the field and then takes the same path. Erasing
 * and stepping share one search for the neighbouring grapheme.
 */
#include "engine/text/text_editor.h"

#include <algorithm>

#include "engine/text/locale/unicode.h"

namespace pw {
namespace {

constexpr size_t kLongestText = 4096;  // whatever the clipboard holds

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAlphanumeric(char32_t c) { return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Expects the text with the selection already gone, and the position where the character would go.
bool Allows(InputContentType type, std::u32string_view text, size_t at, char32_t c) {
    const auto isFirst = [&](char32_t wanted) { return c == wanted && text.find(c) == text.npos; };
    switch (type) {
        case InputContentType::IntegerNumber:
        case InputContentType::DecimalNumber:
            // Nothing may go in front of a minus, which also keeps out a second one.
            if (at == 0 && text.starts_with(U'-')) return false;
            return IsDigit(c) || (c == U'-' && at == 0) ||
                   (type == InputContentType::DecimalNumber && isFirst(U'.'));
        case InputContentType::Alphanumeric: return IsAlphanumeric(c);
        case InputContentType::EmailAddress:
            // In "a.b" another dot is refused at 1 and at 2, as either would put two in a row.
            if (c == U'.') return !text.substr(0, at).ends_with(c) && !text.substr(at).starts_with(c);
            return IsAlphanumeric(c) || isFirst(U'@') ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != text.npos;
        default: return true;
    }
}

}  // namespace

std::string TextEditor::Text() const { return Unicode::ToUtf8(text_); }

void TextEditor::SetText(std::string_view text) {
    text_.clear();
    MoveTo(0);
    Insert(text);
}

char32_t TextEditor::Taken(const std::u32string& text, size_t at, char32_t character) const {
    // Control characters drop out first, so a filter never sees them. What a filter returns goes
    // in without a look at the content type.
    if (Unicode::IsControl(character)) return 0;
    if (filter) return filter(Unicode::ToUtf8(text), static_cast<int>(at), character);
    return Allows(contentType, text, at, character) ? character : 0;
}

void TextEditor::Insert(std::string_view typed) {
    const auto [begin, end] = std::minmax({caret_, anchor_});
    const size_t limit = characterLimit > 0 ? characterLimit : kLongestText;
    std::u32string edited = text_;
    edited.erase(begin, end - begin);
    size_t at = begin;
    for (const char32_t character : Unicode::ToUtf32(typed)) {
        // Room is counted without the selection, so a full field can still be typed over.
        if (edited.size() >= limit) break;
        if (const char32_t taken = Taken(edited, at, character)) edited.insert(at++, 1, taken);
    }
    if (at == begin) return;
    text_ = std::move(edited);
    MoveTo(at);
}

// Without a selection, one is first stretched over what has to go. For an e with a combining
// accent after it, backspace takes the accent alone, while +1 from before the e takes both.
void TextEditor::Erase(int direction) {
    // Backspace takes a mark off its letter, as those who type Thai or Hindi expect.
    if (caret_ == anchor_) MoveTo(direction < 0 && caret_ > 0 ? caret_ - 1 : Neighbour(direction), true);
    const auto [begin, end] = std::minmax({caret_, anchor_});
    text_.erase(begin, end - begin);
    MoveTo(begin);
}

std::string TextEditor::Selection() const {
    const auto [begin, end] = std::minmax({caret_, anchor_});
    return Unicode::ToUtf8(text_.substr(begin, end - begin));
}

void TextEditor::MoveTo(size_t position, bool select) {
    caret_ = std::min(position, text_.size());
    if (!select) anchor_ = caret_;
}

void TextEditor::Step(int direction, bool select) {
    if (select || caret_ == anchor_) return MoveTo(Neighbour(direction), select);
    // With 2 to 5 selected, a step left lands on 2 and a step right on 5.
    MoveTo(direction < 0 ? std::min(caret_, anchor_) : std::max(caret_, anchor_));
}

void TextEditor::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

size_t TextEditor::Neighbour(int direction) const {
    size_t before = 0;
    for (const size_t at : Unicode::GraphemeBreaks(text_)) {
        if (direction > 0 && at > caret_) return at;
        if (at < caret_) before = at;
    }
    return direction > 0 ? text_.size() : before;
}

}  // namespace pw
