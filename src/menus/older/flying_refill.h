#pragma once

#include "engine/scene/node.h"

namespace pw {

/// The energy of a refill on its way into a screen's bar. It is added when the last icon lands.
class FlyingRefill {
public:
    /// Both nodes belong to the screen that owns this.
    void Fly(int icons, Ref<Node> from, Ref<Node> icon);

    /// Adds what is still in the air: for a screen that closes, as its advertisement was watched.
    void LandNow();

private:
    void Land();

    int inTheAir_ = 0;
};

}  // namespace pw
