#pragma once

#include <vector>

#include "engine/scene/components/component.h"
#include "engine/ui/events/pointer_event.h"

namespace pw {

/// Turns raw input into pointer events while one is running. Without one nothing can be hit, but a press
/// under way still gets its release.
class EventSystem final : public Component {
public:
    /// The running one, or none.
    static Ref<EventSystem> Current();

    /// Everything that the running hit testers find at a screen point, the topmost first.
    static std::vector<HitRecord> HitAll(Vec2 point);

    /// What a press at that screen point would hit; its node is none where that is nothing.
    static HitRecord HitTop(Vec2 point);

    /// The node that has the keyboard.
    static Ref<Node> Selected();
    static void Select(Ref<Node> node);

    /// Delivers this frame's input; the engine calls it.
    static void ProcessInput();

    /// How far, in pixels, a press moves before it is a drag.
    float dragThreshold = 10;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pw
