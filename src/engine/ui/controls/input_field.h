#pragma once

#include <string>

#include "engine/text/text_editor.h"
#include "engine/ui/controls/control.h"

namespace pw {

class DrawList;
class Label;

/// One line of text that the player edits. It shows it in the label of its child "Text", and while it is
/// empty shows the label of its child "Placeholder", if it has one.
class InputField final : public Control, public DragHandler, public PointerClickHandler {
public:
    /// After every change, by the player or by SetText.
    Signal<const std::string&> changed;

    /// When it loses the keyboard: by Enter, Tab or a press elsewhere.
    Signal<const std::string&> editEnded;

    const std::string& Text() const { return text_; }

    /// The content type, the filter and the limit apply as if it were typed.
    void SetText(std::string_view text);

    InputContentType ContentType() const { return editor_.contentType; }
    void SetContentType(InputContentType type) { editor_.contentType = type; }
    void SetCharacterLimit(int limit) { editor_.characterLimit = limit; }

    /// Takes the place of the content type's rule; null brings that back.
    void SetFilter(CharacterFilter filter) { editor_.filter = std::move(filter); }

    Ref<Label> TextLabel() const;
    Ref<Label> Placeholder() const;

    bool Focused() const { return focused_; }
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool WantsClicks() const override { return Interactable(); }
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyboard(const InputEvent& input) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override { Unfocus(); }
    void OnDestroy() override;

private:
    void OnFrame() override;

    void Unfocus();
    void FocusNext(int direction);
    void HandleKey(const InputEvent& input);
    void HandleShortcut(char letter);
    void PointAt(Vec2 screenPoint, bool select);
    void Commit();
    void Show();
    void ScrollToCaret(Label& label);
    void Paint(DrawList& list);

    std::string text_;
    TextEditor editor_;
    bool focused_ = false;
    float scroll_ = 0;  // how far the text is moved to the right
    double lastEdit_ = 0;
    double lastClick_ = -1;
};

}  // namespace pw
