/*
 * Shapes a text and sets it in a box, finding its line breaks, its scale and the place of each
 * glyph and caret. The constructor reads the markup, chooses fonts, shapes each paragraph and sums
 * the advances in `widthBefore_`, so that the width of a line is one subtraction. Set then finds a
 * scale with BestFit, evens out centred lines with Balance and puts each line down with Place.
 * Lines are measured at full size against a box divided by the scale, so trying a scale needs no
 * new shaping. A Line points into `paragraphs_`, which must therefore stay as the constructor left
 * it.
 */
#include "engine/text/shaping/typesetter.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

#include "engine/base/lifetime/per_run.h"
#include "engine/text/fonts/font_library.h"
#include "engine/text/locale/language.h"
#include "engine/text/locale/unicode.h"

namespace pw {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kTallLineHeight = 1.45f;
constexpr float kMiddleAboveBaseline = 0.35f;

constexpr float kShrinkStep = 0.97f;
constexpr int kBalanceSteps = 6;
constexpr float kLeastScale = 0.5f;
constexpr float kLeastReadableSize = 16;
constexpr float kSlack = 0.01f;  // lets a box of exactly the preferred size fit despite rounding
constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Arabic, the scripts of India and Thai stack marks above and below their letters.
bool IsTall(char32_t character) { return character >= 0x0600 && character <= 0x0E7F; }

bool IsRightToLeft(char32_t character) { return Unicode::StartsRightToLeft({&character, 1}); }

bool IsThai(char32_t character) { return character >= 0x0E00 && character <= 0x0E7F; }

/// Thai has no such marks: a space is what ends its clauses.
bool EndsClause(std::u32string_view text) {
    const size_t last = text.find_last_not_of(U' ');
    if (last == text.npos) return false;
    // The text ends at a possible break, so a space that follows the last letter is still part of
    // it.
    if (IsThai(text[last])) return last + 1 < text.size();
    return std::u32string_view(U".!?:,。！？：，、؟،।").find(text[last]) != text.npos;
}

// Replaces one character with one, because styles and positions go by index. Newlines stay, since
// the constructor splits paragraphs at them.
char32_t Printable(char32_t character) {
    if (character == U'\t') return U' ';
    return character != U'\n' && Unicode::IsControl(character) ? U'\u200B' : character;
}

// The part of the spare room that goes to the left of the text, or below it, as +Y is up.
float Share(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1; }
float Share(TextVAlign align) {
    return align == TextVAlign::Bottom ? 0 : align == TextVAlign::Middle ? 0.5f : 1;
}

}  // namespace

Typesetter::Typesetter(std::string_view text, const TextFormat& format, std::string languageTag)
    : format_(format),
      languageTag_(std::move(languageTag)),
      text_(format.rich ? ParseRichText(text) : PlainText(text)) {
    std::u32string& characters = text_.characters;
    std::transform(characters.begin(), characters.end(), characters.begin(), Printable);
    lineHeight_ = std::any_of(characters.begin(), characters.end(), IsTall) ? kTallLineHeight : kLineHeight;
    if (!characters.empty()) fonts_ = PerRun<FontLibrary>().Choose(characters, format.font, languageTag_);

    widthBefore_.resize(characters.size() + 1);
    // `<=` gives even an empty text one empty paragraph, and "a\n" two. Later code relies on this
    // when it takes the first and last line.
    for (size_t begin = 0, end; begin <= characters.size(); begin = end + 1) {
        end = std::min(characters.find(U'\n', begin), characters.size());
        AddParagraph(begin, end);
    }
    // Until here each entry holds the width of the character before it. Advances of 10, 20 and 30
    // become 0, 10, 30, 60, so the last two characters measure 60 - 10 = 50.
    std::partial_sum(widthBefore_.begin(), widthBefore_.end(), widthBefore_.begin());
}

void Typesetter::AddParagraph(size_t begin, size_t end) {
    const auto characters = std::u32string_view(text_.characters).substr(begin, end - begin);
    // An Arabic sentence may well open with a name in Latin letters.
    const bool rightToLeft = TextLanguage::IsRightToLeft(languageTag_)
                                 ? std::any_of(characters.begin(), characters.end(), IsRightToLeft)
                                 : Unicode::StartsRightToLeft(characters);
    paragraphs_.push_back({begin, end, rightToLeft, ShapeRange(begin, end, rightToLeft)});
    for (const ShapedGlyph& glyph : paragraphs_.back().glyphs) {
        // A ligature's whole advance goes to the first character it stands for; the others add
        // nothing.
        widthBefore_[glyph.character + 1] += glyph.advance * SizeAt(glyph.character);
        // Glyph 0 is what a font gives for a character it lacks.
        if (glyph.index == 0) missing_ += text_.characters[glyph.character];
    }
}

std::vector<ShapedGlyph> Typesetter::ShapeRange(size_t begin, size_t end, bool rightToLeft) const {
    auto glyphs = Shape(std::u32string_view(text_.characters).substr(begin, end - begin),
                        std::span(fonts_).subspan(begin, end - begin), rightToLeft, languageTag_);
    // Shape counts from the start of the range; the rest of the class counts from the start of the
    // text.
    for (ShapedGlyph& glyph : glyphs) glyph.character += begin;
    return glyphs;
}

float Typesetter::SizeAt(size_t character) const {
    const float tagged = text_.styles[character].size;
    return tagged > 0 ? tagged : format_.size;
}

Typesetter::Line Typesetter::MakeLine(const Paragraph& paragraph, size_t begin, size_t end) const {
    // White space at a break takes no width, but at the end of a paragraph it is kept and counts.
    if (end < paragraph.end)
        while (end > begin && Unicode::IsWhiteSpace(text_.characters[end - 1])) --end;
    // A blank line has no characters to measure, so it takes the format's size and keeps its
    // height.
    float size = begin == end ? format_.size : 0;
    for (size_t i = begin; i < end; ++i) size = std::max(size, SizeAt(i));
    return {&paragraph, begin, end, static_cast<float>(widthBefore_[end] - widthBefore_[begin]), size};
}

std::vector<size_t> Typesetter::Breaks(const Paragraph& paragraph, float width, BreakAt breakAt) const {
    // Found once for the whole text, on first need, and shared by every later try.
    if (wordBreaks_.empty()) wordBreaks_ = Unicode::LineBreaks(text_.characters, languageTag_);
    // Takes the breaks strictly inside the paragraph; its end is added below in every mode, even
    // if it ends no clause.
    std::vector<size_t> wordEnds(std::upper_bound(wordBreaks_.begin(), wordBreaks_.end(), paragraph.begin),
                                 std::lower_bound(wordBreaks_.begin(), wordBreaks_.end(), paragraph.end));
    if (breakAt == BreakAt::Clauses)
        std::erase_if(wordEnds, [&](size_t end) {
            return !EndsClause(std::u32string_view(text_.characters).substr(0, end));
        });
    wordEnds.push_back(paragraph.end);
    if (breakAt != BreakAt::Characters) return wordEnds;

    std::vector<size_t> breaks;
    size_t begin = paragraph.begin;
    for (const size_t end : wordEnds) {
        // Only words wider than the line are split. For "abc " at 5 to 9 the word ends at 8, so
        // the breaks are 6, 7 and then 9: none falls between the word and its space.
        if (const Line word = MakeLine(paragraph, begin, end); word.width > width)
            for (const size_t at : Unicode::GraphemeBreaks(text_.characters.substr(begin, word.end - begin)))
                if (begin + at < word.end) breaks.push_back(begin + at);
        breaks.push_back(begin = end);
    }
    return breaks;
}

std::vector<Typesetter::Line> Typesetter::Lines(float width, BreakAt breakAt) const {
    width = format_.wrap ? std::max(width, 0.f) + kSlack : kEndless;
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs_) {
        size_t begin = paragraph.begin;
        if (MakeLine(paragraph, begin, paragraph.end).width > width) {
            size_t end = begin;
            for (const size_t next : Breaks(paragraph, width, breakAt)) {
                if (end > begin && MakeLine(paragraph, begin, next).width > width)
                    lines.push_back(MakeLine(paragraph, std::exchange(begin, end), end));
                end = next;
            }
        }
        lines.push_back(MakeLine(paragraph, begin, paragraph.end));
    }
    return lines;
}

float Typesetter::Pitch(const Line& line) const { return line.size * lineHeight_ * format_.lineSpacing; }

// What a line takes beyond plain Latin spacing: at size 32 with tall letters, 46.4 - 38.4 = 8.
float Typesetter::Leading(const Line& line) const { return Pitch(line) - line.size * kLineHeight; }

/// The block is only as tall at its top and bottom as plain Latin text, whatever the space between lines.
float Typesetter::Height(const std::vector<Line>& lines) const {
    // Half the leading goes from each outer edge. Two plain lines of size 10 at spacing 1.5 have a
    // pitch of 18 and a leading of 6, so the block is 36 - 6 = 30 high.
    float height = -(Leading(lines.front()) + Leading(lines.back())) / 2;
    for (const Line& line : lines) height += Pitch(line);
    return height;
}

float Typesetter::PreferredWidth() const {
    float width = 0;
    // With endless width only newlines part the lines.
    for (const Line& line : Lines(kEndless, BreakAt::Words)) width = std::max(width, line.width);
    return width;
}

float Typesetter::PreferredHeight(float width) const { return Height(Lines(width, BreakAt::Characters)); }

Typesetter::Fit Typesetter::Try(Vec2 box, float scale, BreakAt breakAt) const {
    const Vec2 room = box / scale + kSlack;
    std::vector<Line> lines = Lines(box.x / scale, breakAt);
    // The empty strip above the first line and below the last may stick out of the box. One line
    // of size 32 is 38.4 high with 6.4 of air, so it fits a height of 32.
    const float air = (kLineHeight - 1) * (lines.front().size + lines.back().size) / 2;
    const bool fits =
        Height(lines) - air <= room.y &&
        std::all_of(lines.begin(), lines.end(), [&](const Line& line) { return line.width <= room.x; });
    return {std::move(lines), scale, fits, breakAt};
}

/// The largest size that fits with words whole; failing that, the largest that fits with long ones split.
Typesetter::Fit Typesetter::BestFit(Vec2 box) const {
    // With no `minSize`, size 32 may shrink to 16, a scale of 0.5, and size 24 also to 16. Size 14
    // is already below 16 and does not shrink.
    const float leastSize =
        format_.minSize > 0 ? format_.minSize : std::max(format_.size * kLeastScale, kLeastReadableSize);
    const float least = format_.shrink && leastSize < format_.size ? leastSize / format_.size : 1;
    for (const BreakAt breakAt : {BreakAt::Words, BreakAt::Characters}) {
        // `std::max` makes the last step land exactly on `least`, which the equality test below
        // needs to end the loop. Going from 1 to 0.5 takes 23 steps.
        for (float scale = 1;; scale = std::max(scale * kShrinkStep, least)) {
            if (Fit fit = Try(box, scale, breakAt); fit.fits) return fit;
            if (scale == least) break;
        }
    }
    // A box with no real width is only a point to align at; a column of single letters would not help.
    return Try(box, least, box.x > format_.size ? BreakAt::Characters : BreakAt::Words);
}

/// Without taking more lines, breaks between clauses, or else at the least width, so that no word is left
/// alone.
void Typesetter::Balance(Fit& fit, float width) const {
    // Each paragraph has at least one line, so equal counts mean that nothing was wrapped and
    // there is nothing to even out.
    if (fit.breakAt != BreakAt::Words || fit.lines.size() == paragraphs_.size()) return;
    float tooNarrow = 0, enough = width / fit.scale;
    // Lines lets a piece that is too wide stand alone, so an equal count does not prove that the
    // clauses fit; the widths are checked too.
    if (auto clauses = Lines(enough, BreakAt::Clauses);
        clauses.size() == fit.lines.size() &&
        std::ranges::all_of(clauses, [&](const Line& line) { return line.width <= enough; })) {
        fit.lines = std::move(clauses);
        return;
    }
    for (int step = 0; step < kBalanceSteps; ++step) {
        // `enough` only takes widths that need no extra line. Six halvings narrow a range of 640
        // to 10.
        const float middle = (tooNarrow + enough) / 2;
        (Lines(middle, fit.breakAt).size() > fit.lines.size() ? tooNarrow : enough) = middle;
    }
    fit.lines = Lines(enough, fit.breakAt);
}

TextLayout Typesetter::Set(Vec2 box) const {
    Fit fit = BestFit(box);
    if (format_.align == TextAlign::Center) Balance(fit, box.x);
    const auto& [lines, scale, fits, breakAt] = fit;
    Vec2 block(0, Height(lines) * scale);
    for (const Line& line : lines) block.x = std::max(block.x, line.width * scale);
    // When the block is larger than the box the spare room is negative, and a centred text sticks
    // out equally on both sides.
    const Vec2 corner = (box - block) * Vec2(Share(format_.align), Share(format_.valign));

    // Place overwrites the carets it reaches. An empty line has no glyphs, so its caret keeps this
    // value.
    TextLayout layout{.carets = std::vector(text_.characters.size() + 1, corner.x),
                      .lineCount = static_cast<int>(lines.size()),
                      .scale = scale,
                      .bounds = Rect::Between(corner, corner + block),
                      .overflows = !fits && !text_.characters.empty()};
    // Height left out half of the first line's leading, so its slot begins that much above the
    // block.
    float top = corner.y + block.y + Leading(lines.front()) * scale / 2;
    for (const Line& line : lines) {
        // Screens are not mirrored: a block keeps its side, and within it lines start where they are read
        // from.
        const bool flipped = format_.align == TextAlign::Left && line.paragraph->rightToLeft;
        const float x = corner.x + (block.x - line.width * scale) * (flipped ? 1 : Share(format_.align));
        // The baseline lies 0.35 em below the middle of the slot: for plain size 32, 19.2 + 11.2 =
        // 30.4 below `top`.
        Place(line, {x, top - (Pitch(line) / 2 + line.size * kMiddleAboveBaseline) * scale}, layout);
        top -= Pitch(line) * scale;
    }
    return layout;
}

void Typesetter::Place(const Line& line, Vec2 pen, TextLayout& layout) const {
    const Paragraph& paragraph = *line.paragraph;
    const bool whole = line.begin == paragraph.begin && line.end == paragraph.end;
    std::map<size_t, std::pair<float, float>> clusters;  // the left and right edge, by first character
    for (const ShapedGlyph& glyph :
         whole ? paragraph.glyphs : ShapeRange(line.begin, line.end, paragraph.rightToLeft)) {
        const float size = SizeAt(glyph.character) * layout.scale;
        layout.glyphs.push_back({glyph.font, glyph.index, glyph.character, pen + glyph.offset * size, size,
                                 text_.styles[glyph.character]});
        auto& edges = clusters.try_emplace(glyph.character, pen.x, pen.x).first->second;
        // The first glyph of a cluster fixes the left edge, and each further one moves only the
        // right edge.
        edges.second = pen.x += glyph.advance * size;
    }

    for (auto cluster = clusters.begin(); cluster != clusters.end(); ++cluster) {
        const size_t begin = cluster->first;
        // The map is sorted by character, so this holds in right-to-left text too, whose glyphs
        // run the other way.
        const size_t end = std::next(cluster) == clusters.end() ? line.end : std::next(cluster)->first;
        const char32_t first = text_.characters[begin];
        auto [from, to] = cluster->second;
        // Letters and digits go by their own direction, other characters by the paragraph's. After
        // the swap the caret before a right-to-left character is at its right edge.
        if (Unicode::IsLetterOrDigit(first) ? IsRightToLeft(first) : paragraph.rightToLeft)
            std::swap(from, to);
        // Shares a ligature out evenly: three characters from 10 to 40 get carets at 10, 20, 30
        // and 40. The caret at `end` is set again by the next cluster, if there is one.
        for (size_t i = begin; i <= end; ++i)
            layout.carets[i] = std::lerp(from, to, float(i - begin) / (end - begin));
    }
}

}  // namespace pw
