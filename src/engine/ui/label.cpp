/*
 * Draws text in a rectangle and does the costly steps only when something they depend on has
 * changed. Typeset prepares the text for its format and language, LaidOut fits that to the present
 * box, and DrawText paints the resulting mesh. All three results live in Work: a new text or
 * format drops it whole, a new language replaces it at the next use, and a new box redoes only the
 * layout and the mesh.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/scene/components/fields.h"
#include "engine/scene/scene.h"
#include "engine/text/locale/language.h"
#include "engine/text/shaping/ellipsis.h"
#include "engine/text/shaping/text_mesh.h"
#include "engine/text/shaping/typesetter.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/screen_space.h"

namespace pw {

PW_COMPONENT(Label);

namespace {

constexpr Color kInk = Color::FromHex(0x2B2F4A);
constexpr Color kMuted = Color::FromHex(0x6C7598);
constexpr float kShadowOpacity = 0.35f;

// Small type needs a relatively heavier outline than large.
constexpr float kOutlineBase = 1.5f;
constexpr float kOutlinePerSize = 0.06f;

RunValue<int64_t> layoutCount;

// White and Outlined share the default colour, so a change between them alters only the outline.
Color ColorOf(LabelStyle style) {
    return style == LabelStyle::Ink ? kInk : style == LabelStyle::Muted ? kMuted : Color();
}

}  // namespace

/// All that follows from the text, its format and the language.
struct Label::Work {
    // Typeset compares this with the current language and starts anew when they differ.
    std::string languageTag;
    Typesetter typesetter;
    std::optional<Vec2> box;  // the one that `layout` is for
    TextLayout layout;
    TextMesh mesh;
    // Set once the present layout has been checked, so that drawing it every frame does not repeat
    // the reports.
    bool checked = false;
};

// Goes through SetStyle because the colour has to follow the style; assigning the field would copy
// the value alone.
void ParseField(std::string_view text, Label::StyleField& style) {
    LabelStyle value{};
    ParseField(text, value);
    style.owner.SetStyle(value);
}

// The colour starts as that of the default style, which lets SetStyle see that the label has none
// of its own.
Label::Label() : outlineColor_(kInk), shadowColor_(kInk.WithAlpha(kShadowOpacity)) { SetColor(kInk); }
// Defined here because the header only declares Work, and deleting it needs the full type.
Label::~Label() = default;

// Requested layouts are rebuilt first, so that each label is measured against its settled
// rectangle. Each check is guarded separately, to keep one failure from ending the loop.
void Label::CheckAll() {
    Layout::RebuildRequested();
    for (const Ref<Label>& label : Scene::Current().Stage().GetAllInTree<Label>())
        if (label->IsRunning() && CanvasWalk::StateOf(label->GetNode()))
            Guarded("checking a label", [&] { label->Check(); });
}

int64_t Label::LayoutCount() { return *layoutCount; }

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Label::SetFormat(const TextFormat& format) {
    if (format == format_) return;
    format_ = format;
    Invalidate();
}

// The exchange stores the new style and yields the old one, whose colour is compared with the
// present one. An Ink label in ink turns muted with Muted; one that was painted red stays red.
// Nothing is laid out again, as the style affects only paint.
void Label::SetStyle(LabelStyle style) {
    if (GetColor() == ColorOf(std::exchange(style_.value, style))) SetColor(ColorOf(style));
}

// References that LaidOut returned end here, since the layout is part of Work.
void Label::Invalidate() {
    work_.reset();
    if (IsRunning()) RequestLayout();
}

Label::Work& Label::Typeset() {
    const std::string& language = TextLanguage::Tag();
    if (!work_ || work_->languageTag != language)
        work_.reset(
            new Work{language, Typesetter(ellipsis_ ? StartWorthSetting(text_) : text_, format_, language)});
    return *work_;
}

float Label::PreferredWidth() { return Typeset().typesetter.PreferredWidth(); }
// Depends on the present width, so the width must be settled before a layout asks for the height.
float Label::PreferredHeight() { return Typeset().typesetter.PreferredHeight(Area().width); }

LayoutSizes Label::Measure(int axis) {
    return {.min = 0, .preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

// An empty box differs from any size, so fresh work is always laid out. While the size stays the
// same, the stored layout is returned.
const TextLayout& Label::LaidOut() {
    Work& work = Typeset();
    if (const Vec2 box = GetNode().Rect().Size(); work.box != box) {
        work.layout = work.typesetter.Set(box);
        // Starts again from the whole text, because with an ellipsis the typesetter was given only
        // what StartWorthSetting returned.
        if (ellipsis_ && work.layout.overflows)
            work.layout = SetWithEllipsis(text_, format_, work.languageTag, box);
        work.box = box;
        work.checked = false;
        work.mesh.Invalidate();
        ++*layoutCount;
    }
    return work.layout;
}

// LaidOut comes first: it makes sure that there is work, and clears the mark when the layout is
// new. Of several missing glyphs only the first is named.
void Label::Check() {
    const TextLayout& layout = LaidOut();
    work_->checked = true;
    if (painter_) return;  // what a player types is no fault of the game
    if (const std::u32string& missing = work_->typesetter.Missing(); !missing.empty())
        Faults::Report("glyph",
                       fmt::format("{}: no font has U+{:04X}", GetNode().Path(), uint32_t{missing.front()}));
    if (layout.overflows && !mayOverflow_)
        Faults::Report("overflow", fmt::format("{}: \"{}\" takes {:.0f} x {:.0f} of {:.0f} x {:.0f}",
                                               GetNode().Path(), text_, layout.bounds.width,
                                               layout.bounds.height, work_->box->x, work_->box->y));
}

void Label::Draw(DrawList& list) {
    if (painter_)
        painter_(list);
    else if (!text_.empty())
        DrawText(list, {});
}

void Label::DrawText(DrawList& list, Vec2 offset) {
    const TextLayout& layout = LaidOut();
    if (!work_->checked) Check();
    // Colours, outline and shadow are read at each draw, so changing them needs no new layout.
    const TextPaint paint{GetColor(), OutlineWidth(), outlineColor_, shadow_, shadowColor_};
    work_->mesh.Draw(list, layout, paint, Area().Min() + offset, PixelsPerUnit());
}

// An outline of zero or more set on the label wins over the style. Outlined type of size 20 gets
// 1.5 + 20 * 0.06 = 2.7, and of size 100 gets 7.5.
float Label::OutlineWidth() const {
    if (outline_ >= 0) return outline_;
    return style_.value == LabelStyle::Outlined ? kOutlineBase + format_.size * kOutlinePerSize : 0;
}

// Projects one em along each axis of the node and takes the longer: at size 20, lengths of 40 and
// 30 pixels give 40 / 20 = 2.
float Label::PixelsPerUnit() const {
    const Node& node = GetNode();
    const Ref<Camera> camera = ScreenSpace::CameraOf(node);
    const auto onScreen = [&](float x, float y) {
        return ScreenSpace::FromWorld(node.ToWorld({x, y, 0}), camera);
    };
    const Vec2 origin = onScreen(0, 0);
    const float em = format_.size;
    return std::max(glm::distance(origin, onScreen(em, 0)), glm::distance(origin, onScreen(0, em))) / em;
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text_);
    fields("style", style_);
    fields("font", format_.font);
    fields("size", format_.size);
    fields("minSize", format_.minSize);
    fields("lineSpacing", format_.lineSpacing);
    fields("align", format_.align);
    fields("valign", format_.valign);
    fields("rich", format_.rich);
    fields("wrap", format_.wrap);
    fields("shrink", format_.shrink);
    fields("overflow", mayOverflow_);
    fields("ellipsis", ellipsis_);
    fields("outline", outline_);
    fields("outlineColor", outlineColor_);
    fields("shadow", shadow_);
    fields("shadowColor", shadowColor_);
}

}  // namespace pw
