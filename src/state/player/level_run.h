#pragma once

#include <string>
#include <vector>

#include "engine/base/maths/math.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class CenterItemRoot;
class gamePlayGuideStep;
class MountainCtrl;
class Node;

/// What a score popup is for. `Not` is a landing, the only kind that adds to the score.
enum class rewardType { Gold = 1, Fruit, RaffleCard, mony, Not };

/// The level being played, as the gameplay shares it with the screens. None of it is saved.
struct LevelRun {
    Ref<Node> leveRoot;  // the parent of the level's objects
    Ref<Node> LvBgRoot;
    Ref<Node> MainCamera;
    Ref<Node> CameraMovePoint;  // what the camera follows
    Vec3 MainCamerLeveFirstPo;  // where the camera stood when the level began

    int LevelSpwanMountainNumber = 0;  // the level's mountains
    int HadSpwanMountainNumber = 0;    // those built so far
    bool LeveSpwanComple = false;      // all are built
    bool notfirstEnterGame = false;    // a mountain has risen
    Ref<Node> LeveFirstMountain;
    std::vector<Ref<Node>> SpwanMountainList;
    std::vector<Ref<MountainCtrl>> NowLeveMountainList;

    // The mountains that may move or scale, and the ones that do.
    std::vector<Ref<MountainCtrl>> ThrenOnLineCenterList;
    Ref<MountainCtrl> nowMoveMountain;
    std::vector<Ref<MountainCtrl>> TwoOnLineList;
    Ref<MountainCtrl> nowScalMountain;

    // Pickups; a mountain's number counts from 1.
    std::vector<Ref<CenterItemRoot>> CenterItemList;
    std::vector<int> SupplyBoxIDList;
    std::vector<int> KeyIDList;
    bool LevelhadSpwanRed = false;

    Ref<Node> car;
    Ref<Node> NowCarStopMT;  // the mountain that the car stands on
    int NowCarStopMTId = 0;
    bool CarIsMove = false;
    bool IsPointerDown = false;

    // What the next score popup shows.
    rewardType AddScoreType{};
    int AddScore = 0;
    std::string AddFruiName;
    float LevelAddMony = 0;

    bool GameSuccessClose = false;                       // a level-end screen has closed
    pw::gamePlayGuideStep* gamePlayGuideStep = nullptr;  // the older guide, which its manager owns
};

}  // namespace pw
