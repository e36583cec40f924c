#pragma once

#include "engine/base/lifetime/callback.h"
#include "engine/base/maths/math.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class Node;

/// How one icon of a burst of coins moves: it appears at scale 0, scattered round its start, grows, and
/// flies into its target.
struct CoinFlight {
    float scatter;        // the largest offset from the start on each world axis
    float growSeconds;    // to scale 1
    float departure;      // from the start of the growth to that of the flight
    float flightSeconds;  // to the target
};

/// Flies a copy that the caller made; on arrival the copy is destroyed and `landed` runs. Its tweens end
/// with the copy.
void LaunchCoin(Ref<Node> coin, Vec3 from, Vec3 to, const CoinFlight& flight, Action landed);

}  // namespace pw
