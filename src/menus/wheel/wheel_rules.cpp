#include "menus/wheel/wheel_rules.h"

#include <algorithm>

#include "engine/base/maths/math.h"

namespace pw::WheelRules {
namespace {

using enum wheelRewardType;

constexpr int kHighestCashRoll = 10, kHighestEnergyRoll = 70;

struct Sector {
    wheelRewardType type;
    Angles stops;
};

// The picture Wheel/face is drawn from this table, and a test holds the two together.
constexpr Sector kSectors[] = {{life3, {0, 63}},    {thank, {63, 120}},  {life1, {120, 177}},
                               {phone, {177, 234}}, {life2, {234, 296}}, {payPal, {304, 359}}};

}  // namespace

int PriceOfSpin(int goldSpinsToday) {
    return NeedGold[std::clamp(goldSpinsToday, 0, static_cast<int>(NeedGold.size()) - 1)];
}

Prize PrizeOfRoll(int roll, int spinsToday, int thanksToday) {
    if (spinsToday == 1 || roll <= kHighestCashRoll) return Prize::Cash;
    return roll > kHighestEnergyRoll && thanksToday < kMostThanksADay ? Prize::Thanks : Prize::Energy;
}

int EnergyOf(wheelRewardType sector) {
    switch (sector) {
        case life1: return 1;
        case life2: return 2;
        case life3: return 3;
        default: return 0;
    }
}

Angles StopAngles(wheelRewardType sector) {
    return std::ranges::find(kSectors, sector, &Sector::type)->stops;
}

wheelRewardType SectorAt(float degrees) {
    // Two sectors meet halfway between the last stop of one and the first of the next.
    const float turn = glm::mod(degrees, 360.f);
    for (size_t i = 0; i < std::size(kSectors); ++i) {
        const int next = i + 1 < std::size(kSectors) ? kSectors[i + 1].stops.from : 360;
        if (turn < (kSectors[i].stops.end - 1 + next) / 2.f) return kSectors[i].type;
    }
    return kSectors[0].type;
}

}  // namespace pw::WheelRules
