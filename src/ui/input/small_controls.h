#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {

/// Reports each step of a press, and in every frame whether it is held.
class CUIRepeatButton final : public Component,
                              public PointerDownHandler,
                              public PointerUpHandler,
                              public PointerExitHandler,
                              public PointerClickHandler {
public:
    Signal<> onButtonDown, onButtonUp, onButtonExit, onButtonClick;
    Signal<> onButtonBegin;  // after down
    Signal<> onButtonEnd;    // after up, and after exit
    Signal<bool> onButtonUpdate;

    /// Null on a node without a rectangle.
    RectTransform* trans() const { return GetNode().HasRect() ? &GetNode().Rect() : nullptr; }

    void OnPointerDown(const PointerEvent&) override { Step(true, onButtonDown); }
    void OnPointerUp(const PointerEvent&) override { Step(false, onButtonUp); }
    void OnPointerExit(const PointerEvent&) override { Step(false, onButtonExit); }
    void OnPointerClick(const PointerEvent&) override { onButtonClick(); }

private:
    void OnDisable() override { b_isDown = false; }  // the release will not reach it
    void OnFrame() override { onButtonUpdate(b_isDown); }
    void Step(bool down, const Signal<>& signal);

    bool b_isDown = false;
};

/// A switch that shows one set of elements while on and another while off.
class CUIToggle final : public Control, public PointerClickHandler {
public:
    using ToggleEvent = Signal<bool>;

    ToggleEvent onValueChanged;
    std::vector<Ref<Node>> onGroups, offGroups;

    bool isOn() const { return m_IsOn; }
    void Set(bool value, bool sendCallback = true);

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;
    bool WantsClicks() const override { return Interactable(); }
    void Describe(Fields& fields) override;

private:
    void OnStart() override { ShowGroups(); }
    void ShowGroups();

    bool m_IsOn = false;
};

/// Shrinks an element while it is pressed.
class UIButtonTween final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<Node> target;
    Vec2 tweenScale{0.9f};

    Node& tweenTrans() const { return target ? *target : GetNode(); }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Restore(); }
    void Describe(Fields& fields) override;

private:
    void OnDisable() override { Restore(); }
    void Restore();

    std::optional<Vec3> scaleAtRest_;  // while pressed
};

/// Draws nothing, and can be hit.
class EmptySelectable final : public Graphic {};

}  // namespace pw
