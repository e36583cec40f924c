#pragma once

#include "engine/base/maths/math.h"
#include "engine/scene/components/component.h"
#include "gameplay/level/motion/mountain_move.h"
#include "gameplay/level/motion/mountain_scale.h"

namespace pw {

class LastCubeTexture;
class Plank;
struct ChainLink;
struct RewardConfigDTO;

/// A mountain's place in its level.
enum class MountainType { Middle, First, Last };

/// One mountain of a level: its plank, its marks and what it carries. Each one builds the next.
class MountainCtrl final : public Component {
public:
    int ID = 0;  // from 1 along the chain
    MountainType GameType = MountainType::Middle;
    Ref<Node> lastGo;        // none on a level's first mountain, else this mountain's own node
    Ref<Node> ReallylastGo;  // the previous mountain
    Ref<Node> nextGo;

    Ref<Plank> plank;
    Ref<Node> roadTransform;  // the plank's node, whose origin is its hinge
    Ref<Node> colliderPoint;  // the plank's tip
    Ref<Node> colliderCube;   // the trigger that rides on the tip
    Ref<Node> carTag;         // where the car stands
    Ref<Node> zhongxin;       // the centre marker
    Ref<Node> ripple;
    Ref<Node> hongbao;  // the red packet
    Ref<Node> Rafflecard;
    Ref<Node> SupplyBox;

    bool hadSupplyBox = false;
    bool hadRaffleCard = false;
    bool hadRed = false;
    bool hadAddScore = false;       // a plank has landed here
    bool LastHadReward = false;     // that plank skipped a mountain with a reward
    bool TheThreeMountain = false;  // the third of three in a line
    bool nextIsSupplyBox = false;

    MountainMove mountainMove;
    MountainScale mountainScale;
    bool isMountainMove = false;
    bool isMountainScal = false;
    bool lastOrNexIsMove = false;  // a neighbour moves

    bool IsShake = false;
    Vec3 posOffset{0};

    /// The mountain that the car stands on; none before the first level is built.
    static Ref<MountainCtrl> Stop();

    Ref<MountainCtrl> Previous() const;
    Ref<MountainCtrl> Next() const;

    /// The turn about Y, in (-180, 180]: 0 along +Z, -90 along -X.
    float Heading() const;

    /// The plank length that reaches the centre of the next mountain, or of the one after it; 0 without one.
    float LengthToNext() const;
    float LengthToAfterNext() const;

    /// Makes this mountain the next of the level, and builds all that follow it.
    void Init(Ref<Node> last, Ref<Node> newLastGo);

    /// Puts the chosen car on this mountain, facing its way.
    void MySpwanCar();

    void SpwanSupplyBox();
    void ShowSupplyBox();
    void SpwanRaffleCard(const RewardConfigDTO* tier = nullptr);
    void ShowRipple();
    void ShowEffect();
    void HomeSetPos(bool isL);

    /// Switches the mountain's colliders.
    void ShakeStart(bool bools);

    /// Marks the landing, and notes the reward of a mountain that it skipped.
    void ChackHadAddScore();

    /// Grants the reward so noted.
    void GetLastMCtrlReward();

    /// Grants the key, or else the supply box. False when it carries neither.
    bool GrantReward();

    /// Perhaps makes one of the level's mountains pulse.
    void ScalMountain();

    /// Paints the plank red, or as a road again.
    void ChangeColor(bool isRedColor);

    void Describe(Fields& fields) override;

private:
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void FindGame();
    void Listen();
    void MountainReset();
    void ZhongxinSetScale() {}
    void Raising();
    void zhongxinRota();

    // Building the chain.
    void SpwanMountainByNew();
    void MoutaninPosSet(const ChainLink& link);
    void nextTodo(const ChainLink& link);
    bool ThreeOnLine() const;
    void GetMountainType();
    void BecomeFirst();
    void BecomeLast();
    void SpwanCameraPoint();

    Ref<LastCubeTexture> lastCubeTexture;
    bool listening_ = false;
};

/// Which of the level's mountains start again.
enum class Resume { AheadOfCar, All };

/// Sets the level's moving and pulsing mountains going again, after a dropped plank has paused them.
void ResumeMountains(Resume which);

}  // namespace pw
