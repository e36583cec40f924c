/*
 * Checks the text helpers on several scripts: conversion between encodings, lengths in UTF-16
 * units, case, trimming and line breaks, and then Pattern, which searches by Unicode classes.
 * Malformed text is mended with U+FFFD and a malformed expression matches nothing, so neither
 * throws.
 */
#include "engine/text/locale/unicode.h"

#include <gmock/gmock.h>

#include "engine/text/locale/pattern.h"

namespace pw {
namespace {

using namespace Unicode;
using testing::ElementsAre;

TEST(Unicode, ConvertsBetweenEncodingsAndMendsWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("aé天😀"), u"aé天😀");
    EXPECT_EQ(ToUtf8(u"aé天😀"), "aé天😀");
    // FF can never begin a character, and E5 A4 is a sequence of three cut short; each becomes one
    // replacement mark.
    EXPECT_EQ(ToUtf32("a\xFFz\xE5\xA4"), U"a\uFFFDz\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD83D}), "a\uFFFD");
    // C0 80 is an overlong form of zero, which UTF-8 forbids.
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
}

TEST(Unicode, CountsInUtf16UnitsWithoutSplittingAPair) {
    EXPECT_EQ(Utf16Length("a天😀"), 4u);
    // The units are a at 0, the emoji at 1 and 2, the Han character at 3 and b at 4. A cut at 2
    // falls inside the pair, which is then left out whole, whether the piece ends or starts there.
    EXPECT_EQ(Utf16Substring("a😀天b", 1, 3), "😀天");
    EXPECT_EQ(Utf16Substring("a😀天b", 0, 2), "a");
    EXPECT_EQ(Utf16Substring("a😀天b", 2), "天b");
    EXPECT_EQ(Utf16Substring("ab", 5), "");
}

TEST(Unicode, MapsCaseAndTrimsInAnyScript) {
    EXPECT_EQ(ToUpper("привет é"), "ПРИВЕТ É");
    EXPECT_EQ(Trim("\u3000 a b\u00A0\n"), "a b");
}

TEST(Unicode, BreaksLinesByEachScriptsRules) {
    // Breaks are counted in code points, so the emoji is one, and the end of the text is included.
    EXPECT_THAT(LineBreaks(U"go 😀 on"), ElementsAre(3, 5, 7));
    // Thai puts no spaces between words, so the break at 4 has to come from knowing the words.
    EXPECT_THAT(LineBreaks(U"ภาษาไทย", "th"), ElementsAre(4, 7));
    // The full stop may not begin a line, so there is no break at 3.
    EXPECT_THAT(LineBreaks(U"ゲーム。終", "ja"), ElementsAre(4, 5));
    EXPECT_THAT(LineBreaks(U"게임 시작", "ko"), ElementsAre(3, 5));
}

TEST(Pattern, SearchesMatchesAndReplacesWithUnicodeClasses) {
    const Pattern pattern(R"((\w+)@(\d+))");
    // The classes take in Cyrillic letters and Arabic digits. Search looks anywhere, while Matches
    // needs the whole text.
    EXPECT_TRUE(pattern.Search("- имя@١٢ -"));
    EXPECT_FALSE(pattern.Matches("- имя@١٢ -"));
    EXPECT_THAT(*pattern.Find("- имя@12 -"), ElementsAre("имя@12", "имя", "12"));
    EXPECT_EQ(pattern.Replace("a@1, b@2.", "$2$1"), "1a, 2b.");
    EXPECT_TRUE(Pattern("É", Pattern::Case::Ignore).Matches("é"));
    EXPECT_TRUE(Pattern("").Search("anything"));
}

TEST(Pattern, MalformedAndRunawayExpressionsMatchNothing) {
    const Pattern malformed("(a");
    EXPECT_FALSE(malformed.Valid());
    EXPECT_FALSE(malformed.Search("(a"));
    // The text does not match anyway, but trying every way to divide 80 letters would hardly end.
    // The search has to give up.
    EXPECT_FALSE(Pattern("^(a+)+$").Search(std::string(80, 'a') + "!"));
}

}  // namespace
}  // namespace pw
