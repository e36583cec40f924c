#pragma once

#include "engine/base/lifetime/callback.h"
#include "engine/scene/node.h"

namespace pw {

/// Flies an icon from one widget to another. A flight ends with its icon, and then does not call back.
class FlyMove {
public:
    /// Flies a copy of `startGo`, under `perent`, for a second.
    static void Fly(Ref<Node> perent, Ref<Node> startGo, Ref<Node> endGo, Action callbacke);

    /// Pops `flyObject` up at the start, flies it on real time and hides it again. It must have an image.
    static void Fly(Ref<Node> perent, Ref<Node> startGo, Ref<Node> endGo, Ref<Node> flyObject,
                    Action callbacke);
};

}  // namespace pw
