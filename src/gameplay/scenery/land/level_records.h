#pragma once

#include "engine/scene/node.h"

namespace pw {

/// A mountain's place, and its neighbours along the road.
struct mountainGoData {
    Ref<Node> SelfGo, lastGo, nextGo;
    Vec3 postion{0};
    float rotation_y = 0;
};

/// The fruit of a level, of which nothing is recorded yet.
struct LevelFruitData {};

}  // namespace pw
