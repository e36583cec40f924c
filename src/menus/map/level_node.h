#pragma once

#include "menus/map/node_rewards.h"
#include "ui/forms/bindings.h"

namespace pw {

class levelBgItem;
class NewMainFormCtrl;

/// One level on the map: its number, whether it is passed, current or locked, and the reward that the car
/// collects there, once for each installation.
class LevelItemCtrl final : public Widget {
public:
    /// What the level's node holds until it is collected.
    static ItemRewardType GetRewardType(int level);

    void Init(const levelBgItem& page);

    /// Destroys the node. A ticket that is still in the air lands now.
    void Close();

    ItemRewardType ItemReward() const { return itemReward_; }

    /// Claims the reward; `call` follows when the ticket has landed or the chest has closed.
    void GetReward(Ref<NewMainFormCtrl> main, Action call);

    /// Lifts the reward's icon, from 0 at rest to 1.
    void FloatReward(float height);

    /// Turns the car the way in which the road comes to this node.
    void RotationCar(Node& car);

    /// Tilts the car towards a point of the world, keeping the side that RotationCar chose.
    void CarLookAt(Node& car, Vec3 nextPos) const;

    /// Pays the level's gold prize with a burst of coins that fly to the home screen's gold bar.
    void GoldFly(Ref<NewMainFormCtrl> main);

    void Describe(Fields& fields) override;

    int ItemLevelIndex = 0;

private:
    void OnQuit() override { LandTicket(); }

    void Show();
    void ShowReward();
    void FlyTicket(Action call);
    void LandTicket();
    void OpenChest(Action call);
    void GoldFlyEnd();

    bool isRotaR = false;  // the car faces right here
    Ref<Node> GoldflyStart;

    Ref<Node> RewardPhon, RewardBox;
    Ref<NewMainFormCtrl> mainCtrl;
    ItemRewardType itemReward_ = ItemRewardType::no;
    float iconRest_ = 0;
    bool ticketInFlight_ = false;
    float selYRota = 0;
    int spwanGoldNum = 0;  // coins of the burst that have landed
};

}  // namespace pw
