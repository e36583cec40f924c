#pragma once

#include "engine/ui/controls/control.h"

namespace pw {

/// On or off at each click, with a mark that is shown while it is on.
class Toggle : public Control, public PointerClickHandler {
public:
    Signal<bool> changed;

    bool IsOn() const { return on_; }
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;
    bool WantsClicks() const override { return Interactable(); }
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    bool on_ = false;
    bool exclusive_ = false;  // switching it on switches its siblings off
    Ref<Node> mark_;
};

}  // namespace pw
