// How a level comes to be: each mountain creates and places the next, and as that recursion unwinds they
// learn their parts, from the last mountain back to the first.
#include <fmt/format.h>

#include <algorithm>

#include "engine/content/templates.h"
#include "engine/tween/tweens.h"
#include "engine/world/renderers/mesh_renderer.h"
#include "gameplay/decor/finish_scenery.h"
#include "gameplay/guide/tutorial/tutorial.h"
#include "gameplay/level/layout_rules.h"
#include "gameplay/level/mountain.h"
#include "gameplay/pickups/midway_pickups.h"
#include "gameplay/pickups/mountain_pickups.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"

namespace pw {
namespace {

// Kinds of mountain, for PlayerData::LoadMountain.
constexpr int kAnyMiddleKind = 0;
constexpr int kLastKind = 8;
constexpr int kSupplyBoxKind = 9;

constexpr int kFirstLevelBoxMountain = 3;
constexpr int kFirstLivelyLevel = 2;  // from here on a mountain may move or pulse
constexpr int kLivelyChance = 30;
constexpr int kKeyChance = 50;

constexpr float kRiseDepth = 4;
constexpr float kRiseSeconds = 1;
constexpr float kMarkerTurnDelay = 0.1f;

struct MountainChoice {
    int kind;
    bool supplyBox;
};

// The order of the cases matters: the last mountain takes its own kind even if its number is also
// in the supply box list.
MountainChoice ChooseMountain(int number) {
    PlayerData& data = PlayerData::Intance();
    const bool firstLevel = data.IsFirstLevel();
    // During the tutorial the guide stands where the last box would.
    if (number == data.LevelSpwanMountainNumber)
        return {kLastKind, !firstLevel || NewGuideManager::IsFinished()};
    if (std::ranges::count(data.SupplyBoxIDList, number) > 0) return {kSupplyBoxKind, true};
    // On the first level mountain 3 carries a box while keeping an ordinary middle kind.
    return {kAnyMiddleKind, firstLevel && number == kFirstLevelBoxMountain};
}

/// The first candidate that wins its roll, or none.
Ref<MountainCtrl> DrawLively(const std::vector<Ref<MountainCtrl>>& candidates) {
    if (PlayerData::Intance().GameLevel() < kFirstLivelyLevel) return nullptr;
    // Candidates roll in list order, so earlier ones are favoured. At a 30 in 100 chance, the
    // first wins 30% of the time, the second 21% (0.7 x 0.3), and with two candidates nobody wins
    // in 49%.
    for (const Ref<MountainCtrl>& candidate : candidates)
        if (RollPercent(kLivelyChance)) return candidate;
    return nullptr;
}

void DoMoveMountain() {
    PlayerData& data = PlayerData::Intance();
    if (data.nowMoveMountain) return;
    // The candidates are centres of three in a line, recorded only when both a previous and a next
    // mountain exist, which is why both neighbours can be marked below without a check.
    const Ref<MountainCtrl> mover = DrawLively(data.ThrenOnLineCenterList);
    if (!mover) return;
    data.nowMoveMountain = mover;
    mover->isMountainMove = true;
    mover->mountainMove.MountainMoveStart();
    mover->Previous()->lastOrNexIsMove = true;
    mover->Next()->lastOrNexIsMove = true;
}

void RaffleCardSpwan() {
    const int level = PlayerData::Intance().GameLevel();
    const bool allCarsUnlocked =
        Stored<int>(fmt::format("{}_{}", KeyName::carHadUnlock, PlayerData::AllCarNumber)).Get() == 1;
    // Below ShowInterAdLevel no key appears. At that level it is certain, and above it a 50% roll
    // decides, unless the flag stored for the car numbered AllCarNumber is 1, which makes it
    // certain again.
    const bool certain = allCarsUnlocked || level == PlayerData::ShowInterAdLevel;
    if (level >= PlayerData::ShowInterAdLevel && (certain || RollPercent(kKeyChance)))
        RaffleCardmanage::SpwanRaffleCar();
}

void CompleteChain() {
    // Removes the moving mountain and its neighbours from those that may pulse later, so the two
    // motions never meet. If 4 moves, then 3, 4 and 5 drop out.
    std::erase_if(PlayerData::Intance().TwoOnLineList, [](const Ref<MountainCtrl>& mountain) {
        return mountain->isMountainMove || mountain->lastOrNexIsMove;
    });
    CenterItemMange::SaveCenterItem();
    CenterItemMange::SpwanRewardItem();
}

}  // namespace

// The order of steps carries the recursion. SpwanMountainByNew returns only when the later
// mountains are fully initialised, so whatever follows it runs from the last mountain back to the
// first. The child nodes must be found before it, and the heading, position and box flag must be
// set by the caller beforehand.
void MountainCtrl::Init(Ref<Node> last, Ref<Node> newLastGo) {
    PlayerData& data = PlayerData::Intance();
    data.SpwanMountainList.emplace_back(GetNode());
    data.NowLeveMountainList.emplace_back(this);
    mountainMove.Init(*this);
    mountainScale.Init(*this);

    GameType = MountainType::Middle;
    lastGo = last;
    ReallylastGo = newLastGo;
    ID = ++data.HadSpwanMountainNumber;
    GetNode().SetName(fmt::format("mountain{}", ID));
    GetNode().Get<MeshRenderer>()->SetEnabled(true);
    FindGame();
    Listen();

    SpwanMountainByNew();
    GetMountainType();

    // Must follow the building of the chain: it sinks this node, and MoutaninPosSet copies this
    // node's local position, height included, to the next mountain.
    Raising();
    if (newLastGo) CallLater(&MountainCtrl::zhongxinRota, kMarkerTurnDelay);
    ShowSupplyBox();
}

void MountainCtrl::SpwanMountainByNew() {
    PlayerData& data = PlayerData::Intance();
    nextIsSupplyBox = false;
    nextGo = nullptr;
    // Ends the recursion. The empty nextGo is also what later marks this mountain as the last.
    if (ID >= data.LevelSpwanMountainNumber) return;

    const MountainChoice choice = ChooseMountain(ID + 1);
    nextGo = data.LoadMountain(choice.kind)->Clone(data.leveRoot);
    // Set before the new mountain's Init, which ends by showing the box if this flag is set.
    Next()->hadSupplyBox = choice.supplyBox;

    const ChainLink link{.level = data.GameLevel(),
                         .mountains = data.LevelSpwanMountainNumber,
                         .from = ID,
                         .heading = Heading(),
                         .fromIsThird = TheThreeMountain,
                         .makesLine = ThreeOnLine()};
    MoutaninPosSet(link);
    nextTodo(link);
}

void MountainCtrl::MoutaninPosSet(const ChainLink& link) {
    // The chain runs only along +Z or -X, so a step changes one horizontal coordinate and keeps
    // the height.
    const Vec3 way = IsAlongZ(link.heading) ? Vec3(0, 0, 1) : Vec3(-1, 0, 0);
    nextGo->SetLocalPosition(GetNode().LocalPosition() + way * DrawGap(link));
}

void MountainCtrl::nextTodo(const ChainLink& link) {
    nextGo->SetLocalEuler({0, DrawHeading(link), 0});
    if (link.makesLine) {
        // Init builds the following link at once and reads this flag for it, so it has to be set
        // first. The line's centre is this mountain, not the new one.
        Next()->TheThreeMountain = true;
        PlayerData::Intance().ThrenOnLineCenterList.emplace_back(this);
    }
    Next()->Init(nextGo, GetNode());
}

bool MountainCtrl::ThreeOnLine() const { return ReallylastGo && SameWay(Heading(), Previous()->Heading()); }

void MountainCtrl::GetMountainType() {
    // The last mountain gets here first and mountain 1 after the others, so CompleteChain finds
    // the list of pulsing candidates already filled. With six mountains that list is appended in
    // the order 5, 4, 3, 2.
    if (!lastGo) BecomeFirst();
    if (!nextGo) BecomeLast();
    if (!nextGo || !PlayerDataManger::Instance().IsBuyUser) return;

    CenterItemMange::SpwanCenterItemRoot(*this);
    if (ID == 1)
        CompleteChain();
    else
        PlayerData::Intance().TwoOnLineList.emplace_back(this);
}

void MountainCtrl::BecomeFirst() {
    PlayerData& data = PlayerData::Intance();
    GameType = MountainType::First;
    zhongxin->SetActive(false);
    data.NowCarStopMT = GetNode();
    data.NowCarStopMTId = ID;
    data.ChangePross();
    if (!data.CameraMovePoint) SpwanCameraPoint();
}

void MountainCtrl::SpwanCameraPoint() {
    PlayerData& data = PlayerData::Intance();
    data.CameraMovePoint = Templates::Instantiate("LevelModule/mountain/CameraMovePoint", data.leveRoot);
    data.CameraMovePoint->SetPosition(carTag->Position());
}

void MountainCtrl::BecomeLast() {
    PlayerData& data = PlayerData::Intance();
    GameType = MountainType::Last;
    data.LeveSpwanComple = true;
    // The drawn heading is replaced before a mover is picked, because a mover next to this
    // mountain chooses its turning point from this heading.
    GetNode().SetLocalEuler({0, kAlongZ, 0});

    // The background template is loaded once and kept in PlayerData; the level receives a clone.
    if (!data.LvBgRoot) data.LvBgRoot = Templates::Load("LevelModule/LevelBg/LvBgRoot");
    data.LvBgRoot->Clone(data.leveRoot)->SetPosition(GetNode().Position());

    DoMoveMountain();
    if (lastCubeTexture) lastCubeTexture->TimeInvoke();
    RaffleCardSpwan();
}

void MountainCtrl::ScalMountain() {
    PlayerData& data = PlayerData::Intance();
    // One pulsing mountain at a time. A lost draw leaves the field empty, so a later call may draw
    // again.
    if (data.nowScalMountain) return;
    data.nowScalMountain = DrawLively(data.TwoOnLineList);
    if (!data.nowScalMountain) return;
    data.nowScalMountain->isMountainScal = true;
    data.nowScalMountain->mountainScale.StartScal();
}

void MountainCtrl::Raising() {
    if (!std::exchange(PlayerData::Intance().notfirstEnterGame, true) || ID == 1) return;
    Node& node = GetNode();
    node.SetPosition({node.Position().x, -kRiseDepth, node.Position().z});
    Tweens::MoveLocal(node, Axis::Y, 0, kRiseSeconds).Eased(Ease::OutBack);
}

// The marker faces the way from which the plank comes.
void MountainCtrl::zhongxinRota() {
    // The marker is a child, so the mountain's own turn is subtracted. With the previous heading 0
    // and this one -90, the local turn is 90, and the marker ends up at 0 in the level.
    if (ReallylastGo) zhongxin->SetLocalEuler({0, Previous()->Heading() - Heading(), 0});
}

}  // namespace pw
