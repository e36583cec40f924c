/*
 * Gives a built mountain its behaviour in play: it finds its child nodes, resets its look and
 * colliders on a message, and tracks landings and rewards. Links to its neighbours are kept as
 * nodes and resolved to mountains on demand, while the car and the current level's state are
 * shared through PlayerData. A landing is marked first, which may note a skipped mountain's
 * reward, and a separate call then grants it.
 */
#include "gameplay/level/mountain.h"

#include <fmt/format.h>

#include "assets/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "engine/content/templates.h"
#include "engine/physics/trigger_box.h"
#include "engine/scene/components/fields.h"
#include "gameplay/decor/finish_scenery.h"
#include "gameplay/level/layout_rules.h"
#include "gameplay/level/plank.h"
#include "gameplay/pickups/mountain_pickups.h"
#include "prize/cars/car_collection.h"
#include "state/player/player_data.h"

namespace pw {

PW_COMPONENT(MountainCtrl);

namespace {

constexpr int kFirstKeyLevel = 2;
constexpr Vec3 kHousePlace{0.7f, 0.215f, 0.48f};

// An empty node gives an empty reference, so callers at either end of the chain can test the
// result instead of the node.
Ref<MountainCtrl> MountainOn(Ref<Node> node) { return node ? node->Get<MountainCtrl>() : nullptr; }

float PlankLength(const MountainCtrl& from, Ref<Node> to) {
    if (!to) return 0;
    // Measured from the hinge and not from the mountain's centre, because the plank grows from
    // there; the factor turns the distance into the node's Z scale.
    return glm::distance(from.roadTransform->Position(), to->Position()) * PlayerData::ScaleFactor;
}

}  // namespace

Ref<MountainCtrl> MountainCtrl::Stop() { return MountainOn(PlayerData::Intance().NowCarStopMT); }
Ref<MountainCtrl> MountainCtrl::Previous() const { return MountainOn(ReallylastGo); }
Ref<MountainCtrl> MountainCtrl::Next() const { return MountainOn(nextGo); }

float MountainCtrl::Heading() const { return SignedAngle(GetNode().LocalEuler().y); }
float MountainCtrl::LengthToNext() const { return PlankLength(*this, nextGo); }
// Next() may be followed only once nextGo is known to be set. If the next mountain is the last,
// its own nextGo is empty and PlankLength gives 0.
float MountainCtrl::LengthToAfterNext() const { return nextGo ? PlankLength(*this, Next()->nextGo) : 0; }

void MountainCtrl::Describe(Fields& fields) { fields("lastCubeTexture", lastCubeTexture); }

void MountainCtrl::FindGame() {
    roadTransform = Child("road/Road");
    plank = roadTransform->Get<Plank>();
    carTag = Child("carTag");
    zhongxin = Child("zhongxin");
    ripple = Child("bowen");
    hongbao = Child("rewardItem/hongbao");
    Rafflecard = Child("rewardItem/Rafflecard");
    SupplyBox = Child("rewardItem/SupplyBox");
    colliderPoint = Child("road/Road/colliderPoint");
    colliderCube = Child("road/colliderCube");

    plank->Stow();
    for (const Ref<Node>& hidden : {colliderCube, hongbao, Rafflecard}) hidden->SetActive(false);
}

void MountainCtrl::Listen() {
    EventDispatcher::AddMessageListener(KeyName::MountainReset, {this, &MountainCtrl::MountainReset});
    EventDispatcher::AddMessageListener(KeyName::ZhongxinSetScale, {this, &MountainCtrl::ZhongxinSetScale});
    listening_ = true;
}

void MountainCtrl::OnDestroy() {
    // A mountain destroyed before Init has run Listen has registered nothing, so there is nothing
    // to remove.
    if (!listening_) return;
    EventDispatcher::RemoveMessageListener(KeyName::MountainReset, {this, &MountainCtrl::MountainReset});
    EventDispatcher::RemoveMessageListener(KeyName::ZhongxinSetScale,
                                           {this, &MountainCtrl::ZhongxinSetScale});
}

void MountainCtrl::OnPhysicsStep() { mountainMove.Updat(); }

void MountainCtrl::MountainReset() {
    plank->Stow();
    // The first mountain keeps its centre marker hidden, as BecomeFirst left it.
    zhongxin->SetActive(ID != 1);
    ripple->SetActive(false);
    ShakeStart(true);
    hongbao->SetActive(hadRed);
    Rafflecard->SetActive(hadRaffleCard);
    hadAddScore = false;
}

void MountainCtrl::MySpwanCar() {
    PlayerData& data = PlayerData::Intance();
    const int number = CarCollection::Selected();
    data.car = Templates::Instantiate(fmt::format("LevelModule/card/car_{}", number), data.leveRoot);
    if (!data.car) return;
    data.car->SetPosition(GetNode().Position());
    data.car->SetLocalEuler(GetNode().LocalEuler());
}

void MountainCtrl::SpwanSupplyBox() { SupplyBox->SetActive(true); }

void MountainCtrl::ShowSupplyBox() {
    if (hadSupplyBox) SpwanSupplyBox();
}

void MountainCtrl::SpwanRaffleCard(const RewardConfigDTO*) {
    if (PlayerData::Intance().GameLevel() < kFirstKeyLevel) return;
    hadRaffleCard = true;
    Rafflecard->SetActive(true);
}

void MountainCtrl::ShowRipple() { ripple->SetActive(true); }

void MountainCtrl::ShowEffect() {
    AudioManager::Instance().PlayTones(AudioTones::FinalTarget);
    Child("Effect")->SetActive(true);
}

void MountainCtrl::HomeSetPos(bool isL) {
    // The house belongs to the next mountain, so without one, or without that child, nothing
    // happens. For the left side only X is mirrored: 0.7 becomes -0.7.
    if (const Ref<Node> house = nextGo ? nextGo->Find("fanzi") : nullptr)
        house->SetLocalPosition(kHousePlace * Vec3(isL ? -1 : 1, 1, 1));
}

void MountainCtrl::ChangeColor(bool isRedColor) { plank->Paint(isRedColor); }

void MountainCtrl::ShakeStart(bool bools) {
    for (const Ref<TriggerBox>& collider : GetNode().GetAll<TriggerBox>()) collider->SetEnabled(bools);
    IsShake = bools;
    posOffset = GetNode().Position();
}

void MountainCtrl::ChackHadAddScore() {
    hadAddScore = true;
    const Ref<MountainCtrl> skipped = Previous();
    // Looks back one mountain only. If a plank from mountain 2 lands on 4, then 3 has no landing
    // marked and counts as skipped; had the plank come from 3, its flag would already be set.
    // Mountain 1 is excluded because the car starts there, so a missing landing does not mean it
    // was passed over.
    if (!skipped || skipped->hadAddScore || skipped->ID == 1) return;
    if (skipped->hadRed || skipped->hadRaffleCard || skipped->hadSupplyBox) LastHadReward = true;
}

void MountainCtrl::GetLastMCtrlReward() {
    // The note is cleared as it is read, so a second call grants nothing. Previous() needs no
    // check here, because the note is set only when a previous mountain was found.
    if (std::exchange(LastHadReward, false)) Previous()->GrantReward();
}

bool MountainCtrl::GrantReward() {
    if (hadRaffleCard)
        RaffleCardmanage::GetRafleCarSuccece(*this);
    else if (hadSupplyBox)
        SupplyBoxManeger::GetSupplyBoxSuccece(*this, GameType == MountainType::Last);
    else
        return false;
    return true;
}

void ResumeMountains(Resume which) {
    const PlayerData& data = PlayerData::Intance();
    const auto isDue = [&](const Ref<MountainCtrl>& mountain) {
        // With the car on mountain 3, AheadOfCar restarts a mover on 4 but leaves one on 3 at
        // rest. An empty reference is never due.
        return mountain && (which == Resume::All || mountain->ID > data.NowCarStopMTId);
    };
    if (isDue(data.nowMoveMountain)) data.nowMoveMountain->mountainMove.MountainMoveStart();
    if (isDue(data.nowScalMountain)) data.nowScalMountain->mountainScale.StartScal();
}

}  // namespace pw
