/*
 * Places reward holders between mountains, fills some with gold or fruit, and pays out when the
 * car enters one. The holders are kept in PlayerData's CenterItemList, which the CenterItemMange
 * methods share. A drawn holder goes from Nothing through Drawn to Gold or Fruit, and only those
 * still at Nothing can be drawn. Init has to run before SpwanReward, as it looks up the child
 * nodes that are switched on there.
 */
#include "gameplay/pickups/midway_pickups.h"

#include "engine/base/maths/random.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/physics/trigger_box.h"
#include "engine/scene/components/fields.h"
#include "engine/world/renderers/mesh_renderer.h"
#include "gameplay/level/layout_rules.h"
#include "gameplay/level/mountain.h"
#include "gameplay/pickups/score_event.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"

namespace pw {
namespace {

constexpr int kFirstFruitLevel = 2;
constexpr int kFruitChance = 25;
constexpr int kGoldHolders = 3;
constexpr int kTooMuchGold = 900'000;

}  // namespace

/// The part of a holder that notices the car.
class CenterItemRootOntrigger final : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override { fields("centerItemRoot", centerItemRoot); }

    void OnTriggerEnter(TriggerBox& other) override {
        if (other.GetNode().Tag() == "car") centerItemRoot->GetReward();
    }

private:
    Ref<CenterItemRoot> centerItemRoot;
};

PW_COMPONENT(CenterItemRoot);
PW_COMPONENT(CenterItemRootOntrigger);

void CenterItemRoot::Init(Ref<Node> mountain) {
    LastMountain = mountain;
    Find();
}

void CenterItemRoot::Find() {
    GoldGo = Child("Gold");
    FruitGo = Child("Fruit");
    fruitMaterial = Child<MeshRenderer>("Fruit/jingbiEffer");
}

void CenterItemRoot::SpwanReward(MidwayReward Type) {
    myRewardType = Type;
    if (Type == MidwayReward::Gold) GoldGo->SetActive(true);
    if (Type != MidwayReward::Fruit) return;

    rewardConfigDTO = PlayerDataManger::Instance().GetFruitRewardConfig(KeyName::pass_level_fruit);
    // Without a config the type stays Fruit: the holder shows no fruit, cannot be drawn again, and
    // pays nothing on contact.
    FruitGo->SetActive(rewardConfigDTO != nullptr);
    if (rewardConfigDTO)
        fruitMaterial->material.texture = Sprite::Load("fruitUI/" + rewardConfigDTO->fruit).GetTexture();
}

void CenterItemRoot::GetReward() {
    PlayerData& data = PlayerData::Intance();
    if (myRewardType == MidwayReward::Fruit && rewardConfigDTO) {
        data.SetFruit(rewardConfigDTO->fruit);
        data.AddFruiName = rewardConfigDTO->fruit;
        AnnounceScore(rewardType::Fruit, GetNode());
        LoadConigDataMrg::GetRewardSucess(rewardConfigDTO);
    } else if (myRewardType == MidwayReward::Gold) {
        AnnounceScore(rewardType::Gold, GetNode());
        data.SetGoldNumber(data.GoldNumber() + kMidwayGold);
    }
    // Reached for every type, so an empty holder disappears on contact too.
    GetNode().SetActive(false);
}

void CenterItemMange::SpwanCenterItemRoot(MountainCtrl& mountainCtrl) {
    PlayerData& data = PlayerData::Intance();
    const Ref<Node> node = data.CenterItemRoot()->Clone(data.leveRoot);
    // `nextGo` must be set, as the holder goes halfway to it.
    const Vec3 midway = (mountainCtrl.GetNode().Position() + mountainCtrl.nextGo->Position()) / 2.f;
    node->SetPosition(OnGround(midway));
    data.CenterItemList.emplace_back(node->Get<CenterItemRoot>())->Init(mountainCtrl.GetNode());
}

void CenterItemMange::SaveCenterItem() {
    // The predicate also destroys the node, so holder and list entry go together.
    std::erase_if(PlayerData::Intance().CenterItemList, [](const Ref<CenterItemRoot>& holder) {
        const Ref<MountainCtrl> mountain = holder->LastMountain->Get<MountainCtrl>();
        const bool inTheWay = mountain->isMountainMove || mountain->lastOrNexIsMove;
        if (inTheWay) holder->GetNode().Destroy();
        return inTheWay;
    });
}

void CenterItemMange::SpwanRewardItem() {
    PlayerData& data = PlayerData::Intance();
    // The roll comes last, so it is made only when level and flag allow a fruit.
    if (data.GameLevel() < kFirstFruitLevel || data.LevelhadSpwanRed || !RollPercent(kFruitChance)) return;
    for (const Ref<CenterItemRoot>& holder : GetRandomNumber(1)) holder->SpwanReward(MidwayReward::Fruit);
}

void CenterItemMange::GetGoldCenterItemRoot(bool isRedLeve) {
    const PlayerData& data = PlayerData::Intance();
    if (data.GoldNumber() > kTooMuchGold) return;
    // Compared below with the count of all holders, not just empty ones. With three holders, one
    // of them with the fruit, 3 is not less than 3, so the draw runs and finds only the other two.
    const int wanted = isRedLeve ? 1 : kGoldHolders;
    // Too few holders to draw from all turn to gold, the one with the fruit too.
    const std::vector<Ref<CenterItemRoot>> golden =
        std::ssize(data.CenterItemList) < wanted ? data.CenterItemList : GetRandomNumber(wanted);
    for (const Ref<CenterItemRoot>& holder : golden) holder->SpwanReward(MidwayReward::Gold);
}

std::vector<Ref<CenterItemRoot>> CenterItemMange::GetRandomNumber(int needCount) {
    // The list is a copy, but its references lead to the shared holders, so the Drawn mark keeps a
    // later draw from picking them again. The result is shorter than `needCount` when the empty
    // holders run out.
    std::vector<Ref<CenterItemRoot>> empty = PlayerData::Intance().CenterItemList, drawn;
    std::erase_if(empty, [](const auto& holder) { return holder->myRewardType != MidwayReward::Nothing; });
    while (std::ssize(drawn) < needCount && !empty.empty()) {
        const auto chosen = empty.begin() + Random::Int(0, static_cast<int>(empty.size()));
        drawn.emplace_back(*chosen)->myRewardType = MidwayReward::Drawn;
        // Erasing invalidates `chosen`, so this comes after its last use.
        empty.erase(chosen);
    }
    return drawn;
}

void CenterItemMange::DestroyCenterItem() {
    // The shared list is emptied before the first node is destroyed, so code that reads it
    // meanwhile finds no holder that is being removed. Null entries are skipped.
    for (const Ref<CenterItemRoot>& holder : std::exchange(PlayerData::Intance().CenterItemList, {}))
        if (holder) holder->GetNode().Destroy();
}

}  // namespace pw
