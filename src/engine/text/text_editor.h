#pragma once

#include <string>
#include <string_view>

#include "engine/base/lifetime/callback.h"
#include "engine/base/named_enum.h"

namespace pw {

/// Which characters a field takes.
PW_ENUM(InputContentType, Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
        EmailAddress = 6);

/// Gets the text, the position and the typed character; returns the one to insert, or 0 to drop it.
using CharacterFilter = Callback<char32_t(const std::string& text, int index, char32_t added)>;

/// One line of text with a caret and a selection. Positions count code points.
class TextEditor {
public:
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  // 0 leaves only a generous built-in one
    CharacterFilter filter;  // takes the place of the content type's rule

    std::string Text() const;
    size_t Length() const { return text_.size(); }

    /// Replaces everything as if it had been typed.
    void SetText(std::string_view text);

    /// Replaces the selection by those characters that are taken; if none is, nothing changes.
    void Insert(std::string_view typed);

    /// Removes the selection, or else the character before (-1) or after (+1) the caret.
    void Erase(int direction);

    size_t Caret() const { return caret_; }
    size_t Anchor() const { return anchor_; }
    std::string Selection() const;

    void MoveTo(size_t position, bool select = false);
    void Step(int direction, bool select = false);
    void SelectAll();

private:
    char32_t Taken(const std::u32string& text, size_t at, char32_t character) const;
    size_t Neighbour(int direction) const;

    std::u32string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;  // the selection's other end
};

}  // namespace pw
