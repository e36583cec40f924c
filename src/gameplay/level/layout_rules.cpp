/*
 * Decides the gaps, turns and supply boxes of a level's chain. Each step is judged from its
 * ChainLink alone, apart from the usual gap and the level number, which come from PlayerData.
 * Level 1 is fixed and the later ones are partly random.
 */
#include "gameplay/level/layout_rules.h"

#include <cmath>

#include "engine/base/maths/random.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

constexpr float kEasyGap = 3;
constexpr float kLongestGap = 5;
constexpr int kFirstLevelLinks = 5;
constexpr int kOneBoxLevel = 4;
constexpr int kTwoBoxesLevel = 10;

float DrawWideGap() { return Random::Float(kEasyGap, kLongestGap); }

float LeveOneSetRota(int from) { return from == 2 || from == 3 ? kAlongMinusX : kAlongZ; }

}  // namespace

// 270 gives -90, and both 180 and -180 give 180.
float SignedAngle(float degrees) { return degrees - 360 * std::ceil((degrees - 180) / 360); }

float DrawGap(const ChainLink& link) {
    if (link.level == 1) return link.from == kFirstLevelLinks ? kLongestGap : kEasyGap;
    const bool reachesLast = link.from == link.mountains - 1;
    return link.fromIsThird || reachesLast ? DrawWideGap() : PlayerData::Intance().Distance();
}

float DrawHeading(const ChainLink& link) {
    if (link.level == 1) return LeveOneSetRota(link.from);
    // The chain leaves its first mountain along Z and is brought back to Z near its end.
    if (link.from == 1 || link.from == link.mountains - 2) return kAlongZ;
    // The upper bound is excluded, so this is an even chance. A line of three always ends in a
    // turn.
    const bool turns = link.makesLine || Random::Int(0, 2) == 1;
    if (!turns) return link.heading;
    return IsAlongZ(link.heading) ? kAlongMinusX : kAlongZ;
}

bool RollPercent(int chance) { return Random::Int(1, 101) <= chance; }

const std::vector<int>& GetSupplyBoxList::GetSupplyBoxID(int AllNumber) {
    const int level = PlayerData::Intance().GameLevel();
    IDList.clear();
    if (level >= kTwoBoxesLevel)
        IDList = {AllNumber / 3 + 1, AllNumber / 3 * 2 + 1};
    else if (level >= kOneBoxLevel)
        IDList = {AllNumber / 2 + 1};
    return IDList;
}

}  // namespace pw
