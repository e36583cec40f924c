#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/fonts/shaper.h"
#include "engine/text/shaping/text_format.h"
#include "engine/text/shaping/text_layout.h"

namespace pw {

/// One text in one format and language: measured once, then broken into lines for any box.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextFormat& format, std::string languageTag);

    /// The size at which nothing has to shrink.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    TextLayout Set(Vec2 box) const;

    const std::u32string& Characters() const { return text_.characters; }

    /// The characters that no font has.
    const std::u32string& Missing() const { return missing_; }

private:
    /// What stands between two line feeds.
    struct Paragraph {
        size_t begin, end;
        bool rightToLeft;
        std::vector<ShapedGlyph> glyphs;  // as one line
    };

    /// Its lengths are those before shrinking.
    struct Line {
        const Paragraph* paragraph;
        size_t begin, end;
        float width;
        float size;  // of its largest character
    };

    enum class BreakAt { Clauses, Words, Characters };

    struct Fit {
        std::vector<Line> lines;
        float scale;
        bool fits;
        BreakAt breakAt;
    };

    void AddParagraph(size_t begin, size_t end);
    std::vector<ShapedGlyph> ShapeRange(size_t begin, size_t end, bool rightToLeft) const;
    float SizeAt(size_t character) const;

    Line MakeLine(const Paragraph& paragraph, size_t begin, size_t end) const;
    std::vector<size_t> Breaks(const Paragraph& paragraph, float width, BreakAt breakAt) const;
    std::vector<Line> Lines(float width, BreakAt breakAt) const;
    float Pitch(const Line& line) const;
    float Height(const std::vector<Line>& lines) const;
    float Leading(const Line& line) const;
    Fit Try(Vec2 box, float scale, BreakAt breakAt) const;
    Fit BestFit(Vec2 box) const;
    void Balance(Fit& fit, float width) const;
    void Place(const Line& line, Vec2 pen, TextLayout& layout) const;

    TextFormat format_;
    std::string languageTag_;
    StyledText text_;
    std::vector<const Font*> fonts_;
    std::vector<double> widthBefore_;  // of all characters before each
    std::vector<Paragraph> paragraphs_;
    std::u32string missing_;
    float lineHeight_;
    mutable std::vector<size_t> wordBreaks_;  // found when a line first proves too long
};

}  // namespace pw
