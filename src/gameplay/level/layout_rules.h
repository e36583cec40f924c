#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/base/maths/math.h"

namespace pw {

// A level runs in two directions only, given as turns about Y.
inline constexpr float kAlongZ = 0;
inline constexpr float kAlongMinusX = -90;

/// The point at the height of the mountains' tops at rest: they also rise and dip.
inline Vec3 OnGround(Vec3 point) { return {point.x, 0, point.z}; }

/// The same turn in (-180, 180].
float SignedAngle(float degrees);

inline bool IsAlongZ(float heading) { return heading >= 0 && heading < 1; }
inline bool IsAlongMinusX(float heading) { return heading > -100 && heading < -80; }
inline bool SameWay(float a, float b) { return (a >= 0) == (b >= 0); }

/// The step from one mountain to the next, as the rules see it.
struct ChainLink {
    int level;
    int mountains;     // in the level
    int from;          // the number of the mountain that it leaves
    float heading;     // of that mountain
    bool fromIsThird;  // that mountain ends a line of three
    bool makesLine;    // the new mountain will
};

/// The distance between the two centres.
float DrawGap(const ChainLink& link);

/// The way in which the level goes on from the new mountain.
float DrawHeading(const ChainLink& link);

/// True that many times in a hundred.
bool RollPercent(int chance);

/// Tells which middle mountains of the player's level carry a supply box.
class GetSupplyBoxList final : public Singleton<GetSupplyBoxList> {
public:
    const std::vector<int>& GetSupplyBoxID(int AllNumber);

private:
    std::vector<int> IDList;
};

}  // namespace pw
