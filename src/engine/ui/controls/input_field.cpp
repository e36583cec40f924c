/*
 * Edits one line of text. Here editor_ holds the working text with its caret and anchor, and text_
 * the last text that was shown; input changes editor_ and then goes through Commit, which brings
 * text_ and the labels up to date and signals. Focus follows the selection of EventSystem through
 * OnSelect and OnDeselect. The label calls Paint in place of its own drawing, which adds
 * scrolling, selection and caret.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/time.h"
#include "engine/platform/input.h"
#include "engine/scene/components/fields.h"
#include "engine/text/locale/unicode.h"
#include "engine/text/shaping/text_layout.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/label.h"

namespace pw {

PW_COMPONENT(InputField);

namespace {

constexpr float kCaretWidth = 3;
constexpr Color kCaretColor = Color::FromHex(0x6E7DFF);
constexpr Color kSelectionColor = kCaretColor.WithAlpha(0.3f);
constexpr double kBlinkSeconds = 1;
constexpr double kDoubleClickSeconds = 0.35;

}  // namespace

Ref<Label> InputField::TextLabel() const { return Child<Label>("Text"); }

Ref<Label> InputField::Placeholder() const {
    const Ref<Node> node = GetNode().Find("Placeholder");
    return node ? node->Get<Label>() : nullptr;
}

void InputField::OnCreate() {
    const Ref<Label> label = TextLabel();
    if (!label) return;
    TextFormat format = label->Format();
    // Typed markup has to appear as typed, and the caret and scrolling reckon with a single line
    // at full size.
    format.rich = format.wrap = format.shrink = false;
    label->SetFormat(format);
    label->DrawThrough({this, &InputField::Paint});
    if (editor_.Text() != text_) editor_.SetText(text_);
    // Read back because the editor may have altered the text, for instance to keep its limit. No
    // change is signalled here.
    text_ = editor_.Text();
    Show();
}

void InputField::OnDestroy() {
    if (const Ref<Label> label = TextLabel()) label->DrawThrough(nullptr);
}

void InputField::SetText(std::string_view text) {
    editor_.SetText(text);
    Commit();
}

void InputField::Commit() {
    // Set even when the text stays the same, so that moving the caret also restarts its blinking
    // and it shows at once.
    lastEdit_ = Time::RealNow();
    // Listeners get this copy, which stays whole if one of them calls SetText.
    std::string text = editor_.Text();
    if (text == text_) return;
    text_ = text;
    Show();
    changed(text);
}

void InputField::Show() {
    if (const Ref<Label> label = TextLabel()) label->SetText(text_);
    if (const Ref<Label> placeholder = Placeholder()) placeholder->SetEnabled(text_.empty());
}

void InputField::Focus() {
    EventSystem::Select(GetNode());
    // Select returns early for a node that is already selected, so OnSelect is called here as
    // well; a second call just sets the same fields. The test covers a handler that has meanwhile
    // selected something else.
    if (EventSystem::Selected().Get() == &GetNode()) OnSelect();
}

void InputField::Unfocus() {
    if (EventSystem::Selected().Get() == &GetNode()) EventSystem::Select(nullptr);
    OnDeselect();
}

void InputField::OnSelect() {
    focused_ = Interactable();
    lastEdit_ = Time::RealNow();
}

void InputField::OnDeselect() {
    // Unfocus can get here twice, through Select and directly; the exchange lets editEnded fire
    // once.
    if (!std::exchange(focused_, false)) return;
    editor_.MoveTo(editor_.Length());
    editEnded(std::string(text_));
}

void InputField::FocusNext(int direction) {
    auto fields = GetNode().Root().GetAllInTree<InputField>();
    // This field stays in the list even if it is not interactable, since its index is needed
    // below.
    std::erase_if(
        fields, [&](const Ref<InputField>& field) { return field.Get() != this && !field->Interactable(); });
    const size_t index = std::find(fields.begin(), fields.end(), Ref<InputField>(this)) - fields.begin();
    // Wraps at both ends: of three fields, going back from 0 gives (0 + 3 - 1) % 3 = 2. A lone
    // field comes back to itself.
    const Ref<InputField> next = fields[(index + fields.size() + direction) % fields.size()];
    next->Focus();
    next->editor_.SelectAll();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!Interactable()) return;
    Focus();
    PointAt(event.position, false);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (focused_) PointAt(event.position, true);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    const double now = Time::RealNow(), before = std::exchange(lastClick_, now);
    if (focused_ && !event.dragging && now - before < kDoubleClickSeconds) editor_.SelectAll();
}

void InputField::PointAt(Vec2 screenPoint, bool select) {
    const Ref<Label> label = TextLabel();
    const auto point = ScreenSpace::ToLocal(label->GetNode(), screenPoint, ScreenSpace::CameraOf(GetNode()));
    if (!point) return;
    const std::vector<float>& carets = label->LaidOut().carets;
    const auto distance = [&](size_t at) {
        return std::abs(label->Area().x + scroll_ + carets.at(at) - point->x);
    };
    size_t nearest = 0;
    // Only breaks between graphemes are tried, so the caret cannot land inside a combined
    // character. On a tie the earlier one wins.
    for (const size_t at : Unicode::GraphemeBreaks(Unicode::ToUtf32(text_)))
        if (distance(at) < distance(nearest)) nearest = at;
    editor_.MoveTo(nearest, select);
    Commit();
}

void InputField::OnFrame() {
    // Nothing reports that a group above was switched off, so it is checked each frame.
    if (focused_ && !Interactable()) Unfocus();
}

void InputField::OnKeyboard(const InputEvent& input) {
    if (!focused_ || !Interactable()) return;
    if (input.kind == InputEvent::Kind::Text)
        editor_.Insert(input.text);
    else
        HandleKey(input);
    // A key between two clicks keeps them from counting as a double click.
    lastClick_ = -1;
    Commit();
}

void InputField::HandleKey(const InputEvent& input) {
    // The editor steps in reading order, the arrow keys go by sight: in right-to-left text the
    // Right key steps by -1.
    const int rightward = Unicode::StartsRightToLeft(Unicode::ToUtf32(text_)) ? -1 : 1;
    switch (input.key) {
        case Key::Backspace: return editor_.Erase(-1);
        case Key::Delete: return editor_.Erase(+1);
        case Key::Left: return editor_.Step(-rightward, input.shift);
        case Key::Right: return editor_.Step(rightward, input.shift);
        case Key::Up:
        case Key::Home: return editor_.MoveTo(0, input.shift);
        case Key::Down:
        case Key::End: return editor_.MoveTo(editor_.Length(), input.shift);
        case Key::Enter: return Unfocus();
        case Key::Tab: return FocusNext(input.shift ? -1 : 1);
        default:
            if (input.control) HandleShortcut(static_cast<char>(input.key));
    }
}

void InputField::HandleShortcut(char letter) {
    if (letter == 'a') editor_.SelectAll();
    if (letter == 'v') editor_.Insert(Input::Clipboard());
    if ((letter != 'c' && letter != 'x') || editor_.Selection().empty()) return;
    Input::SetClipboard(editor_.Selection());
    if (letter == 'x') editor_.Erase(-1);
}

void InputField::ScrollToCaret(Label& label) {
    const TextLayout& layout = label.LaidOut();
    const float width = label.Area().width;
    if (layout.bounds.width <= width) {
        scroll_ = 0;
        return;
    }
    // Without focus the start of the text is brought into view.
    const float caret = layout.carets.at(focused_ ? editor_.Caret() : 0);
    // Keeps scroll_ + caret between 0 and the width: at width 100, a caret at 130 moves the scroll
    // from 0 to -30.
    scroll_ = std::min(std::max(scroll_, -caret), width - caret);
    // Leaves no gap beside the text once it gets shorter: with bounds from 0 to 150 and width 100,
    // a scroll of -80 goes back to -50.
    scroll_ = std::min(std::max(scroll_, width - layout.bounds.Max().x), -layout.bounds.x);
}

void InputField::Paint(DrawList& list) {
    Label& label = *TextLabel();
    // Comes before anything is placed, as every position below adds scroll_.
    ScrollToCaret(label);
    const Rect area = label.Area();
    // Room for a caret at the very edge and for glyphs taller than the area.
    const Vec2 margin(kCaretWidth, label.Format().size);
    const Rect window = CanvasWalk::StateOf(label.GetNode(), true)
                            .value()
                            .Bounds(Rect::Between(area.Min() - margin, area.Max() + margin));
    // Narrowed by the clip already set, so that masks further up still hold.
    list.SetClip(list.Clip() ? list.Clip()->Intersection(window) : window);

    const TextLayout& layout = label.LaidOut();
    const auto mark = [&](float from, float to, Color color) {
        const Rect rect{area.x + scroll_ + std::min(from, to), area.y + layout.bounds.y, std::abs(to - from),
                        layout.bounds.height};
        list.AddQuad(nullptr, rect, DrawList::kWholeTexture, color);
    };
    const float caret = layout.carets.at(editor_.Caret());
    const bool selecting = editor_.Caret() != editor_.Anchor();
    // Drawn before the text to lie behind it. The anchor may be on either side of the caret; mark
    // sorts the two.
    if (focused_ && selecting) mark(caret, layout.carets.at(editor_.Anchor()), kSelectionColor);
    label.DrawText(list, {scroll_, 0});
    // Visible for the first half of each second since the last edit: at 0.3 s it shows, at 0.7 s
    // it does not.
    if (focused_ && !selecting && std::fmod(Time::RealNow() - lastEdit_, kBlinkSeconds) < kBlinkSeconds / 2)
        mark(caret - kCaretWidth / 2, caret + kCaretWidth / 2, kCaretColor);
}

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", text_);
    fields("content", editor_.contentType);
    fields("limit", editor_.characterLimit);
}

}  // namespace pw
