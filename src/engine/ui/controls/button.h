#pragma once

#include "engine/ui/controls/control.h"

namespace pw {

/// Dips while it is pressed and signals a click. The dip is only drawn: the node keeps its place and scale,
/// so tweens may use them.
class Button : public Control,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    Signal<> clicked;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Show(false, inside_); }
    void OnPointerEnter(const PointerEvent&) override { Show(held_, true); }
    void OnPointerExit(const PointerEvent&) override { Show(held_, false); }
    void OnPointerClick(const PointerEvent& event) override;
    bool WantsClicks() const override { return !clicked.Empty() && Interactable(); }

    void Modify(CanvasState& state) override;
    void Describe(Fields& fields) override;

protected:
    void OnDisable() override { Show(false, false); }

private:
    void Show(bool held, bool inside);

    /// From 0 at rest to 1 when fully pressed.
    float Pressure() const;

    float dip_ = 4;
    float pressedScale_ = 0.95f;
    bool held_ = false, inside_ = false;
    float pressureThen_ = 0;
    double changedAt_ = 0;
};

}  // namespace pw
