#pragma once

#include "engine/ui/canvas/canvas_part.h"
#include "engine/ui/events/pointer_event.h"

namespace pw {

/// The base of what the player can select and operate, and what can be switched to ignore them.
class Control : public CanvasPart, public PointerDownHandler, public PointerUpHandler, public SelectHandler {
public:
    /// Running, switched on, and under no canvas group that is not interactable.
    bool Interactable() const;
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override {}

    /// Dims it while it is switched off.
    void Modify(CanvasState& state) override;
    void Describe(Fields& fields) override;

private:
    bool interactable_ = true;
};

}  // namespace pw
