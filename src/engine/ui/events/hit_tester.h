#pragma once

#include <vector>

#include "engine/scene/components/component.h"
#include "engine/ui/events/pointer_event.h"

namespace pw {

class Camera;
class Canvas;

/// Finds the graphics of its node's canvas under the pointer. A canvas without one that is enabled takes no
/// input; a canvas inside another shares the outer one's unless it has its own.
class HitTester : public Component {
public:
    /// The running ones.
    static const std::vector<Ref<HitTester>>& All();

    /// Leaves out graphics that face away from the viewer.
    bool ignoreReversedGraphics = false;

    /// Appends a record for each graphic under the pointer, the topmost first.
    virtual void Raycast(const PointerEvent& event, std::vector<HitRecord>& hits);

    Ref<Canvas> GetCanvas() const;

    /// None for an overlay.
    Ref<Camera> EventCamera() const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pw
