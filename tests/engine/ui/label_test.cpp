/*
 * Checks when a label computes its layout, which faults it reports and what it finally draws. Make
 * builds one label on a canvas from markup, and the tests then change it and call Label::CheckAll,
 * which lays out what is stale and reports text that does not fit or has no glyph. Drawing is
 * judged by counting pixels of an exact colour in a captured picture.
 */
#include "engine/ui/label.h"

#include "engine/graphics/graphics.h"
#include "engine/text/locale/language.h"
#include "engine/text/shaping/text_layout.h"
#include "support/engine_test.h"

namespace pw {
namespace {

class Labels : public EngineTest {
protected:
    // The attributes go into the Label element, and beside is markup for further components on the
    // same 200 x 50 node.
    static Ref<Label> Make(const std::string& attributes, const std::string& beside = "") {
        return Build("<Node><Canvas/><Node name='Text' size='200 50'><Label " + attributes + "/>" + beside +
                     "</Node></Node>")
            ->Child<Label>("Text");
    }

    // Counts exact matches, so blended pixels at soft edges are left out.
    static int CountTexels(Color color) {
        const TexturePtr picture = Graphics::Capture();
        return std::count(picture->Texels().begin(), picture->Texels().end(), Texel::Of(color));
    }
};

TEST_F(Labels, AreLaidOutOnlyWhenSomethingChanged) {
    const Ref<Label> label = Make("text='Refill'");
    RunFrames(2);
    // Running frames does not lay out a label. The first CheckAll does.
    EXPECT_EQ(Label::LayoutCount(), 0);
    Label::CheckAll();
    // The same text, another alpha and another scale all leave the layout valid, so the count
    // stays at 1.
    label->SetText("Refill");
    label->SetAlpha(0.5f);
    label->GetNode().SetLocalScale(2);
    Label::CheckAll();
    EXPECT_EQ(Label::LayoutCount(), 1);
    label->GetNode().Rect().SetSize({300, 50});
    Label::CheckAll();
    // The language counts as a change too, even with the same text: one layout at first, one for
    // the size and one for this make 3.
    TextLanguage::SetTag("ja");
    Label::CheckAll();
    EXPECT_EQ(Label::LayoutCount(), 3);
}

TEST_F(Labels, ReportOverflowAndMissingGlyphsWhileOnScreen) {
    const Ref<Label> label = Make("size='40'");
    label->SetText(std::string(200, 'w'));
    // An inactive label is not checked, so its overflow stays silent until it is shown again.
    label->GetNode().SetActive(false);
    Label::CheckAll();
    ExpectNoFaults();
    label->GetNode().SetActive(true);
    Label::CheckAll();
    ExpectFault("of 200 x 50");
    // This is a private use code point, for which fonts normally have no glyph.
    label->SetText("\U0010FFFD");
    Label::CheckAll();
    ExpectFault("U+10FFFD");
}

TEST_F(Labels, WithAnEllipsisKeepTheirTextAndDrawWhatFits) {
    const Ref<Label> label = Make("rich='false' wrap='false' ellipsis='true' text='fits'");
    // character is an index into the text, so 3 is the "s" of "fits" and no ellipsis was added.
    EXPECT_EQ(label->LaidOut().glyphs.back().character, 3);

    const std::string endless(100'000, 'w');
    label->SetText(endless);
    Label::CheckAll();
    EXPECT_EQ(label->Text(), endless);
    // The cut text must use most of the 200 available. The extra 0.1 allows for rounding.
    EXPECT_THAT(label->LaidOut().bounds.width, testing::AllOf(testing::Gt(180), testing::Le(200.1)));
    // The first glyph is a "w", so a different last one shows that the ellipsis closes the line.
    EXPECT_NE(label->LaidOut().glyphs.back().index, label->LaidOut().glyphs.front().index);
}

TEST_F(Labels, GrowWithTheirTextUnderAFitter) {
    const Ref<Label> label = Make("text='one'", "<SizeFitter fit='height'/>");
    RunFrames(1);
    const float oneLine = label->Area().height;
    label->SetText("several words that have to wrap");
    RunFrames(1);
    EXPECT_GT(label->LaidOut().lineCount, 1);
    EXPECT_NEAR(label->Area().height, oneLine * label->LaidOut().lineCount, 0.01);
    // The node has to grow. Shrinking the text to fit would show as a scale below 1.
    EXPECT_EQ(label->LaidOut().scale, 1);
}

TEST_F(Labels, AColourOutranksTheStyleInEitherOrderAndInClones) {
    // Reading the colour from a clone shows that the explicit colour is copied along and not
    // replaced by the style's.
    for (const char* attributes : {"color='#FF0000' style='outlined'", "style='outlined' color='#FF0000'"})
        EXPECT_EQ(Make(attributes)->GetNode().Clone()->Get<Label>()->GetColor(), Color::FromHex(0xFF0000));
    EXPECT_EQ(Make("style='outlined'")->GetColor(), Color());
}

TEST_F(Labels, DrawTheirFillOverTheirOutlineAndStaySharpWhenEnlarged) {
    const Ref<Label> label =
        Make("text='H' size='40' style='outlined' color='#FF0000' outlineColor='#00FF00'");
    const int fill = CountTexels(Color::FromHex(0xFF0000));
    EXPECT_GT(fill, 100);
    EXPECT_GT(CountTexels(Color::FromHex(0x00FF00)), 100);
    label->GetNode().SetLocalScale(4);
    EXPECT_GT(CountTexels(Color::FromHex(0xFF0000)),
              fill * 18);  // over 16, as the soft edge stays one pixel wide
}

}  // namespace
}  // namespace pw
