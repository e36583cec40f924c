#pragma once

#include <vector>

#include "engine/ui/events/pointer_event.h"

namespace pw {

/// The event system's memory of the pointer: what it hovers over, presses and drags.
class Pointer {
public:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Turn(Vec2 position, Vec2 notches);

private:
    void Locate(Vec2 position);
    void Hover();
    void BeginDragIfFar();

    PointerEvent event_;
    std::vector<Ref<Node>> hovered_;  // from the hit upwards
    Ref<Node> pressed_, clickable_, draggable_;
};

}  // namespace pw
