#pragma once

#include <cstdint>
#include <string>

#include "engine/base/maths/math.h"

namespace pw {

/// An offer of cash for gold.
struct Redeem {
    int64_t id = 0;
    int needGoldCoin = 0;
    float winBonus = 0;
    int limitCount = 0;
    std::string type;
    bool activated = false;
};

/// What a reward animation shows, and between which places.
struct RewardShowData {
    Vec3 StartPos{0};
    Vec3 TargetPos{0};
    bool IsInputPos = true;
    int KeyNum = 0;
    int DiamondNum = 0;
    int TicketNum = 0;
    int Type = 0;
};

}  // namespace pw
