/*
 * Sets short texts in boxes and checks the glyphs chosen, their order, the line breaks, the scale
 * and the alignment. The glyphs placed by a layout then serve as keys for GlyphAtlas, whose pages
 * are tested for packing, starting over and forgetting texels. Box sizes mostly come from widths
 * measured with the same fonts, so few expectations depend on exact font metrics. The last test
 * parses rich text tags without any layout.
 */
#include "engine/text/shaping/typesetter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/base/lifetime/per_run.h"
#include "engine/text/fonts/font_library.h"
#include "engine/text/locale/language.h"
#include "engine/text/shaping/glyph_atlas.h"

namespace pw {
namespace {

using testing::ElementsAre;

class Typesetting : public testing::Test {
protected:
    // The fixture derives from plain testing::Test, so it ends the run itself; otherwise a
    // language setting made in one test could reach the next.
    void TearDown() override { EndRun(); }

    static TextLayout Set(std::string_view text, Vec2 box, TextFormat format = {},
                          std::string language = "en") {
        return Typesetter(text, format, std::move(language)).Set(box);
    }

    // Measured with the default format, so it fits only boxes for text set with that same size and
    // font.
    static float Width(std::string_view text) { return Typesetter(text, {}, "en").PreferredWidth(); }

    // Lists the characters in the order in which their glyphs are placed. Neighbouring repeats are
    // merged, so a character drawn with several glyphs counts once.
    static std::vector<size_t> Order(const TextLayout& layout) {
        std::vector<size_t> characters;
        for (const PlacedGlyph& glyph : layout.glyphs) characters.push_back(glyph.character);
        characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
        return characters;
    }

    static constexpr Vec2 kRoomy{2000, 500};
};

TEST_F(Typesetting, EveryScriptAndCurrencySignHasItsGlyphs) {
    for (const char* text : {"Größe ção", "Уровень", "Tiếng Việt", "المستوى", "स्तर", "ระดับ", "关卡，關卡",
                             "レベル", "레벨", "টাকা", "$€£¥₹₽₫₩₱฿₺₴₦₨৳﷼", "a\tb\r\n×≈★"})
        EXPECT_EQ(Typesetter(text, {}, "en").Missing(), U"") << text;
    // A private-use character that no font here covers shows that Missing() does report, so the
    // empty results above mean something.
    EXPECT_EQ(Typesetter("a\U0010FFFD", {}, "en").Missing(), U"\U0010FFFD");
}

TEST_F(Typesetting, CentredLinesBreakBetweenClausesOrElseEvenly) {
    // Filling the first line would start the second at the last "go", at 9; an even split starts
    // it at 6. The second text breaks after its full stop, at 4, and the Japanese one after a
    // particle, at 6, instead of inside a word.
    const struct {
        std::string text, fits, language;
        size_t secondLineStarts;
    } cases[] = {{"go go go go", "go go go", "en", 6},
                 {"Hi. One two six", "Hi. One two.", "en", 4},
                 {"ルーレットでピースを", "ルーレットでピー", "ja", 6}};
    for (const auto& [text, fits, language, secondLineStarts] : cases) {
        // The spare 2 units keep rounding from pushing out the text that should just fit.
        const TextLayout layout = Set(text, {Width(fits) + 2, 500}, {}, language);
        // Y grows upwards, so the first glyph with a smaller y than the opening one begins the
        // second line.
        const auto below = std::ranges::find_if(layout.glyphs, [&](const PlacedGlyph& glyph) {
            return glyph.origin.y < layout.glyphs[0].origin.y;
        });
        ASSERT_NE(below, layout.glyphs.end()) << text;
        EXPECT_EQ(below->character, secondLineStarts) << text;
    }
}

TEST_F(Typesetting, FontsFollowTheLanguageAndStayTheSameWithinALatinText) {
    const auto first = [](const char* text, const char* language) {
        return Set(text, kRoomy, {}, language).glyphs[0];
    };
    // These characters share one code point but are drawn differently by region, so the language
    // has to decide the glyph.
    EXPECT_NE(first("直", "ja").index, first("直", "zh-CN").index);
    EXPECT_NE(first("骨", "zh-TW").index, first("骨", "zh-CN").index);
    // Only the first letter, V, is compared. The accented letter further on moves the whole word
    // to another font, so that no word mixes two.
    EXPECT_NE(first("Việt", "vi").font, first("Viet", "vi").font);

    const Font* display = first("Sacar", "pt").font;
    TextLanguage::SetUsesBuiltInFont(true);
    // The switch changes the font of words, but a text like x14 and the logo keep the display
    // font.
    EXPECT_NE(first("Sacar", "pt").font, display);
    EXPECT_EQ(first("x14", "pt").font, display);
    EXPECT_EQ(Set("Plankway", kRoomy, {.font = FontFamily::Logo}).glyphs[0].font, display);
}

TEST_F(Typesetting, ArabicIsJoinedAndOrderedLineByLine) {
    // Placed from left to right, the last character comes first, but the digits 3 and 4 keep their
    // own order.
    EXPECT_THAT(Order(Set("من 12 لك", kRoomy)), ElementsAre(7, 6, 5, 3, 4, 2, 1, 0));
    // Each line is ordered by itself: characters 0 to 4 on the first, 6 and 7 on the second.
    // Reversing the whole text before breaking it would put its end on top. The space at the
    // break, 5, has no glyph.
    EXPECT_THAT(Order(Set("من 12 لك", {Width("من 12") + 2, 500}, {.align = TextAlign::Left})),
                ElementsAre(3, 4, 2, 1, 0, 7, 6));
    // Joined to a neighbour the letter takes another form than when it stands alone.
    EXPECT_NE(Set("مم", kRoomy).glyphs[0].index, Set("م", kRoomy).glyphs[0].index);
    const auto carets = Set("من", kRoomy).carets;
    // The caret before the first character is at the right end, and the positions fall as the text
    // goes on.
    EXPECT_TRUE(carets[0] > carets[1] && carets[1] > carets[2]);
}

TEST_F(Typesetting, WrapsThenShrinksThenSplitsWordsThenOverflows) {
    const float word = Width("plankway");
    // The third box has height for one line only. Two words in the width of 1.5 need a scale below
    // 1.5 / 2 = 0.75, since the space between them takes room as well. The last box is too small
    // even at the least scale, 0.5, and so overflows.
    const struct {
        Vec2 box;
        int lines;
        float leastScale, mostScale;
        bool overflows;
    } cases[] = {{{Width("plankway plankway"), 32}, 1, 1, 1, false},
                 {{word, 100}, 2, 1, 1, false},
                 {{word * 1.5f, 32}, 1, 0.68f, 0.75f, false},
                 {{word * 0.4f, 500}, 7, 1, 1, false},
                 {{word * 0.6f, 20}, 2, 0.5f, 0.5f, true}};
    for (const auto& [box, lines, leastScale, mostScale, overflows] : cases) {
        SCOPED_TRACE(box.x / word);
        const TextLayout layout = Set("plankway plankway", box);
        // How many pieces a split word gives depends on the widths of its letters, so the case
        // with many lines may be one off.
        EXPECT_NEAR(layout.lineCount, lines, lines > 2 ? 1 : 0);
        EXPECT_THAT(layout.scale, testing::AllOf(testing::Ge(leastScale), testing::Le(mostScale)));
        EXPECT_EQ(layout.overflows, overflows);
    }
    // With wrapping and shrinking both off nothing can make up for the missing unit of width.
    EXPECT_TRUE(Set("plankway", {word - 1, 100}, {.wrap = false, .shrink = false}).overflows);
}

TEST_F(Typesetting, AlignsInItsBoxAndAsksForTheHeightOfItsLines) {
    // The box starts at the origin with y upwards, so text at its bottom left begins at zero.
    EXPECT_EQ(Set("ab", kRoomy, {.align = TextAlign::Left, .valign = TextVAlign::Bottom}).bounds.Min(),
              Vec2());
    EXPECT_NEAR(
        distance(Set("ab", kRoomy, {.align = TextAlign::Right, .valign = TextVAlign::Top}).bounds.Max(),
                 kRoomy),
        0, 0.01);
    // A line of size 10 is 12 high. The two after it, one of them empty, take 24 each at double
    // spacing, 60 in all.
    EXPECT_FLOAT_EQ(Typesetter("a\n\nb", {.size = 10, .lineSpacing = 2}, "en").PreferredHeight(100),
                    12 + 2 * 24);
    // The default size is 32, so 64 doubles the width, and the tag itself takes up none.
    EXPECT_NEAR(Width("<size=64>ab</size>"), 2 * Width("ab"), 0.01);
}

TEST_F(Typesetting, AFullAtlasStartsAfreshAndLeavesItsOldPagesAlone) {
    const PlacedGlyph glyph = Set("W", kRoomy).glyphs[0];
    GlyphAtlas atlas;
    // Keeps the page of the first picture in use while the atlas runs out of room.
    const auto first = atlas.Get({glyph.font, glyph.index, 400, 0});
    const uint64_t revision = first.page->Revision();
    // Every size needs a picture of its own, and at this scale these are enough to use up the
    // pages and begin generation 1.
    for (int i = 1; i <= GlyphAtlas::kMostPages; ++i)
        ASSERT_TRUE(atlas.Get({glyph.font, glyph.index, 400.f + i, 0}).page);
    EXPECT_EQ(atlas.Generation(), 1);
    // The old page was neither cleared nor drawn on, so whoever still shows it sees the right
    // glyph.
    EXPECT_EQ(first.page->Revision(), revision);
    // Only the picture held here still owns the page; the atlas has let go of it.
    EXPECT_EQ(first.page.use_count(), 1);
    // The rectangle hardly differs between 400 and 1000 pixels per em, so it does not grow with
    // the size of the picture.
    EXPECT_NEAR(atlas.Get({glyph.font, glyph.index, 1000, 0}).rect.width, first.rect.width, 0.02);
}

// Large and small glyphs come in turns, as a title's do between its labels'.
TEST_F(Typesetting, GlyphsOfManySizesFillTheirPagesWithoutOverlapping) {
    const TextLayout layout = Set("Quick brown foxes jump over lazy dogs 0123456789", kRoomy);
    GlyphAtlas atlas;
    std::map<const Texture*, std::vector<Rect>> pages;
    float area = 0;
    for (const PlacedGlyph& glyph : layout.glyphs)
        for (const float pixelsPerEm : {180.f, 20.f, 90.f, 32.f, 140.f, 16.f, 60.f}) {
            const auto picture = atlas.Get({glyph.font, glyph.index, pixelsPerEm, 0});
            // A space has nothing to draw and gets no page.
            if (!picture.page) continue;
            std::vector<Rect>& placed = pages[picture.page.get()];
            // The same glyph at the same size returns the same place, which would otherwise count
            // as overlapping itself.
            if (std::ranges::count(placed, picture.uv) > 0) continue;  // a letter met before
            for (const Rect& other : placed)
                ASSERT_FALSE(picture.uv.Overlaps(other)) << pixelsPerEm << " " << glyph.index;
            placed.push_back(picture.uv);
            // Texture coordinates are fractions of a page, so the sum is in pages.
            area += picture.uv.width * picture.uv.height;
        }
    // After a fresh start the pages counted would belong to two generations, and the sum would say
    // nothing about packing.
    ASSERT_EQ(atlas.Generation(), 0);
    // Asks for pages about 80% full: glyphs worth 1.7 pages may take 3, as 1.7 / 0.8 is 2.125.
    EXPECT_LE(std::ssize(pages), int(std::ceil(area / 0.8f))) << area << " pages of glyphs";
}

TEST_F(Typesetting, AGlyphPageGivesBackItsTexelsAndMakesThemAgainWithNewGlyphs) {
    const PlacedGlyph glyph = Set("W", kRoomy).glyphs[0];
    // Both atlases receive the same requests, but only the first is told to forget. The other
    // supplies the texels to compare with.
    GlyphAtlas forgetful, kept;
    const auto get = [&](float pixelsPerEm) {
        const auto picture = forgetful.Get({glyph.font, glyph.index, pixelsPerEm, 0});
        EXPECT_EQ(picture.page, forgetful.Get({glyph.font, glyph.index, pixelsPerEm, 0}).page);
        return std::pair(picture.page, kept.Get({glyph.font, glyph.index, pixelsPerEm, 0}).page);
    };
    const auto forget = [&](const TexturePtr& page) {
        // Two sweeps are needed: a page read since the last one survives the first, which only
        // marks it as unread.
        forgetful.ForgetUnreadTexels();
        forgetful.ForgetUnreadTexels();
        return !page->HoldsTexels();
    };
    const auto [page, reference] = get(40);
    EXPECT_FALSE(page->HoldsTexels()) << "only its coverage until something reads them";
    // Makes sure the reference has solid ink, since two blank pages would also compare equal.
    ASSERT_TRUE(std::ranges::any_of(reference->Texels(), [](Texel texel) { return texel.a == 255; }));
    EXPECT_TRUE(forget(page));
    const uint64_t revision = page->Revision();
    // Asking for the texels makes them again from what the page still keeps.
    EXPECT_TRUE(std::ranges::equal(page->Texels(), reference->Texels()));
    EXPECT_EQ(page->Revision(), revision) << "the copy drawn from stays right";

    forgetful.ForgetUnreadTexels();
    (void)page->Texels();
    forgetful.ForgetUnreadTexels();
    EXPECT_TRUE(page->HoldsTexels()) << "read since the last sweep";

    EXPECT_TRUE(forget(page));
    // The second size lands on the same page while its texels are forgotten, the case in which the
    // first glyph could be lost.
    ASSERT_EQ(get(30).first, page);
    EXPECT_TRUE(std::ranges::equal(page->Texels(), reference->Texels())) << "both glyphs, once written";
    // The contents really changed this time, so copies of the page must be renewed.
    EXPECT_NE(page->Revision(), revision);
    EXPECT_TRUE(forget(page)) << "a new glyph leaves the page able to be made again";
    EXPECT_TRUE(std::ranges::equal(page->Texels(), reference->Texels()));
}

TEST(RichText, TagsNestAndAnythingElseIsShown) {
    const StyledText text = ParseRichText("<color=red>a<b><color=#00FF0080>b</color>c</b></color>d");
    ASSERT_EQ(text.characters, U"abcd");
    // Closing the inner colour returns to the outer one, so c is red again but still bold, and d
    // has no style left.
    EXPECT_EQ(text.styles[1].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(text.styles[2].color, Color::FromHex(0xFF0000));
    EXPECT_TRUE(text.styles[2].bold && !text.styles[3].bold && !text.styles[3].color);

    // Unknown names, an end without a start, and sizes or colours that do not parse stay in the
    // text as they were typed.
    EXPECT_EQ(ParseRichText("1<2 <null> </b><size=-1><color=#12> Q&A <").characters,
              U"1<2 <null> </b><size=-1><color=#12> Q&A <");
    // Parsing undoes the escaping exactly, even for text that already looks escaped.
    EXPECT_EQ(ParseRichText(EscapeRichText("<b>&lt;")).characters, U"<b>&lt;");
}

}  // namespace
}  // namespace pw
