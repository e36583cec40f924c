/*
 * Works a bare TextEditor, without a window or a field around it, through typing, pasting,
 * selecting and erasing. Insert passes text through the content type, the filter and the length
 * limit before it replaces the selection.
 */
#include "engine/text/text_editor.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(TextEditor, ContentTypesDropWhatTheyDoNotTake) {
    using enum InputContentType;
    // Integers keep a minus only at the front and decimals only the first point. An address loses
    // the second of two dots in a row, the space and the second @.
    const struct {
        InputContentType type;
        const char *typed, *kept;
    } cases[] = {{Standard, "a é\n\t天", "a é天"},
                 {IntegerNumber, "-01-2.a3", "-0123"},
                 {DecimalNumber, "1.2.3", "1.23"},
                 {Alphanumeric, "a-B 9é", "aB9"},
                 {EmailAddress, "a..b+c @x@y.z", "a.b+c@xy.z"}};
    for (const auto& [type, typed, kept] : cases) {
        TextEditor editor;
        editor.contentType = type;
        editor.Insert(typed);
        EXPECT_EQ(editor.Text(), kept);
    }
}

TEST(TextEditor, TheFilterAndTheLimitHoldForAPasteOverASelection) {
    TextEditor editor;
    editor.characterLimit = 5;
    // The filter returns 0 to refuse a character, or another one to put in its place.
    editor.filter = [](const std::string&, int, char32_t c) { return c == U'!' ? 0 : c == U'x' ? U'X' : c; };
    editor.SetText("abcd");
    editor.MoveTo(3);
    // Extends the selection from 3 back to 1, so it covers "bc".
    editor.MoveTo(1, true);
    editor.Insert("!");
    // Nothing of the insert was accepted, so the selection is not erased either.
    EXPECT_EQ(editor.Selection(), "bc");
    editor.Insert("x!yzzz");
    // Replacing "bc" leaves two characters and room for three: X, y and z. The caret ends behind
    // them, at 1 + 3 = 4.
    EXPECT_EQ(editor.Text(), "aXyzd");
    EXPECT_EQ(editor.Caret(), 4u);
}

TEST(TextEditor, TheCaretStepsOverWholeCharactersAndStopsAtTheEnds) {
    TextEditor editor;
    // The e and its combining accent are two code points but one character, so one step or erasure
    // takes both. The erasures at either end find nothing to remove.
    editor.SetText("e\u0301b");
    editor.Erase(+1);
    editor.Step(-1);
    editor.Step(-1);
    EXPECT_EQ(editor.Caret(), 0u);
    editor.Erase(-1);
    editor.Erase(+1);
    EXPECT_EQ(editor.Text(), "b");
}

}  // namespace
}  // namespace pw
