#pragma once

#include <memory>
#include <string>

#include "engine/text/shaping/text_format.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {

struct TextLayout;

/// The look's kinds of type: `Ink` and `Muted` on cards, `White` on dark, `Outlined` on colour.
PW_ENUM(LabelStyle, Ink, Muted, White, Outlined);

/// Text in its node's rectangle. It wraps and shrinks to fit, and is laid out only when needed.
class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    /// Lays out every label on screen, and reports those that overflow or miss a glyph.
    static void CheckAll();

    /// How many times this run has laid out a label.
    static int64_t LayoutCount();

    /// With its tags; see EscapeRichText for text that must not have any.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    const TextFormat& Format() const { return format_; }
    void SetFormat(const TextFormat& format);
    void SetFont(FontFamily font) { Set(&TextFormat::font, font); }
    void SetFontSize(float size) { Set(&TextFormat::size, size); }
    void SetAlign(TextAlign align) { Set(&TextFormat::align, align); }
    void SetRichText(bool rich) { Set(&TextFormat::rich, rich); }

    /// Sets the colour too, unless the label was given one of its own.
    void SetStyle(LabelStyle style);
    void SetOutlineColor(Color color) { outlineColor_ = color; }

    /// What it needs so as not to shrink: the width without wrapping, the height at its present width.
    float PreferredWidth();
    float PreferredHeight();

    /// Where its glyphs are, from the bottom left of its area.
    const TextLayout& LaidOut();

    /// Hands its drawing, and the care for what does not fit, to another; that calls DrawText.
    void DrawThrough(Callback<void(DrawList&)> painter) { painter_ = std::move(painter); }
    void DrawText(DrawList& list, Vec2 offset);

    void Draw(DrawList& list) override;
    LayoutSizes Measure(int axis) override;
    void Describe(Fields& fields) override;

private:
    struct Work;

    /// A template's style takes effect as it is read; a clone copies the outcome.
    struct StyleField {
        Label& owner;
        LabelStyle value = LabelStyle::Ink;

        void operator=(const StyleField& other) { value = other.value; }
    };
    friend void ParseField(std::string_view text, StyleField& style);

    template <class T>
    void Set(T TextFormat::*member, T value) {
        TextFormat format = format_;
        format.*member = value;
        SetFormat(format);
    }

    void Invalidate();
    Work& Typeset();
    void Check();
    float OutlineWidth() const;
    float PixelsPerUnit() const;

    std::string text_;
    TextFormat format_;
    StyleField style_{*this};
    float outline_ = -1;  // negative leaves it to the style
    Color outlineColor_;
    Vec2 shadow_;
    Color shadowColor_;
    bool mayOverflow_ = false;
    bool ellipsis_ = false;
    Callback<void(DrawList&)> painter_;
    std::unique_ptr<Work> work_;
};

}  // namespace pw
