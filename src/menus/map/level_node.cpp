/*
 * Runs one level's spot on the map: works out the level's number, shows its state and its reward,
 * and pays that reward. Init comes first, since the other methods rely on the number and the icon
 * nodes it finds. GetReward then sends a ticket flying, opens a chest, or goes straight to the
 * callback. Each payout, the coin burst included, sets the stored flag that ShowReward reads, so a
 * collected node comes up empty the next time the map is built.
 */
#include "menus/map/level_node.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/maths/random.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "gameplay/hud/effects/fly_move.h"
#include "menus/chest/cash_chest.h"
#include "menus/home/home_screen.h"
#include "menus/map/map_page.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "ui/effects/coin_flight.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr int kFirstTicketLevel = 3;  // its ticket introduces the phone page
constexpr int kRewardCycle = 3;       // a chest, a ticket, nothing

// The top of a reward's floating.
constexpr float kTicketTop = 97.8f, kChestTop = 81.3f, kTopScale = 1.05f;

constexpr int kGoldCoins = 6;
constexpr float kCoinScatter = 0.5f;  // world units
constexpr float kCoinGrowSeconds = 0.5f, kCoinFlightSeconds = 1, kCoinInterval = 0.2f;

// Level 1 reads entry 0 of the table and level 2 has its own constant. Levels beyond the table's
// end draw a random prize, anew at each call. A level below 1 is out of range for the table.
int GoldPrize(int level) {
    constexpr int kSecondLevelPrize = 30, kLeastLatePrize = 150, kMostLatePrize = 200;
    if (level == 2) return kSecondLevelPrize;
    if (level <= std::ssize(PlayerData::AllLevelReward))
        return PlayerData::AllLevelReward.at(static_cast<size_t>(level - 1));
    return Random::Int(kLeastLatePrize, kMostLatePrize + 1);
}

}  // namespace

PW_COMPONENT(LevelItemCtrl);

// The first ticket level is tested before the cycle, or level 3 would get a chest. From there on 4
// is a ticket, 5 nothing, 6 a chest, 7 a ticket.
ItemRewardType LevelItemCtrl::GetRewardType(int level) {
    if (level < kFirstTicketLevel) return ItemRewardType::no;
    if (level == kFirstTicketLevel || level % kRewardCycle == 1) return ItemRewardType::phono;
    return level % kRewardCycle == 0 ? ItemRewardType::box : ItemRewardType::no;
}

void LevelItemCtrl::Describe(Fields& fields) {
    fields("isRotaR", isRotaR);
    fields("GoldflyStart", GoldflyStart);
}

void LevelItemCtrl::Init(const levelBgItem& page) {
    RewardPhon = Child("Bg/RewardPhon");
    RewardBox = Child("Bg/RewardGold");
    // Needs the page's BG_ID to be set already. With sixteen nodes to a page, the fifth node of
    // page 2 is level 4 + 2 * 16 + 1 = 37.
    ItemLevelIndex = GetNode().SiblingIndex() + page.BG_ID * PlayerData::Scen_Levev_Max + 1;
    BindClick("Btn", [this] { EngineLog::Info("Map node of level " + std::to_string(ItemLevelIndex)); });
    Show();
}

void LevelItemCtrl::Close() {
    // Pays a ticket in flight before the node goes. OnQuit lands it too, but finds the flag
    // already cleared.
    LandTicket();
    UndoBindings();
    GetNode().Destroy();
}

void LevelItemCtrl::Show() {
    Child<Label>("Text")->SetText(std::to_string(ItemLevelIndex));
    const int current = PlayerData::Intance().GameLevel();
    Child("Bg/yikai")->SetActive(ItemLevelIndex < current);
    Child("Bg/dangqian")->SetActive(ItemLevelIndex == current);
    Child("Bg/weikai")->SetActive(ItemLevelIndex > current);
    ShowReward();
}

void LevelItemCtrl::ShowReward() {
    itemReward_ = NodeRewardTaken(ItemLevelIndex).Get() ? ItemRewardType::no : GetRewardType(ItemLevelIndex);
    RewardPhon->SetActive(itemReward_ == ItemRewardType::phono);
    RewardBox->SetActive(itemReward_ == ItemRewardType::box);
    // The resting height is read before any floating moves the icon. Without a reward the value is
    // the ticket icon's and goes unused, as FloatReward returns early.
    iconRest_ = (RewardBox->Active() ? RewardBox : RewardPhon)->LocalPosition().y;
}

void LevelItemCtrl::FloatReward(float height) {
    if (itemReward_ == ItemRewardType::no) return;
    const bool chest = itemReward_ == ItemRewardType::box;
    Node& icon = chest ? *RewardBox : *RewardPhon;
    // Interpolates from the stored rest and not from the present height, so repeated calls do not
    // add up. A chest resting at 61.3 is at 71.3 when `height` is 0.5.
    icon.SetLocalPosition(
        {icon.LocalPosition().x, std::lerp(iconRest_, chest ? kChestTop : kTicketTop, height), 0});
    icon.SetLocalScale(std::lerp(1.f, kTopScale, height));
}

void LevelItemCtrl::GetReward(Ref<NewMainFormCtrl> main, Action call) {
    mainCtrl = main;
    if (itemReward_ == ItemRewardType::phono)
        FlyTicket(std::move(call));
    else if (itemReward_ == ItemRewardType::box)
        OpenChest(std::move(call));
    else if (call)
        call();
}

void LevelItemCtrl::FlyTicket(Action call) {
    // Set before the flight starts, so that closing the map halfway still pays the ticket.
    ticketInFlight_ = true;
    // The ticket is credited before the guide or `call` runs, so both see the new number of spins.
    // The guide needs the home screen to be still open.
    const auto landed = [this, call = std::move(call)] {
        LandTicket();
        if (ItemLevelIndex == kFirstTicketLevel && mainCtrl && mainCtrl->IsOpen()) mainCtrl->PhonoGuide();
        if (call) call();
    };
    FlyMove::Fly(mainCtrl->BG, RewardPhon, mainCtrl->PhonoButton, mainCtrl->FlyPhoneGo, {this, landed});
    RewardPhon->SetActive(false);
}

void LevelItemCtrl::LandTicket() {
    // Reads and clears the flag in one step: the landing, Close and OnQuit may all come here, and
    // only the first of them pays.
    if (!std::exchange(ticketInFlight_, false)) return;
    PhoneModuieData& phone = PhoneModuieData::Instance();
    phone.SetAllLotteryNumber(phone.AllLotteryNumber() + 1);
    NodeRewardTaken(ItemLevelIndex).Set(true);
}

void LevelItemCtrl::OpenChest(Action call) {
    if (const auto chest = OpenForm<NewSupplyBoxFormCtrl>(UIFormName::NewSupplyBoxForm))
        chest->Init(false, std::move(call));
    // The node counts as collected at once, without waiting for the chest to close; `call` travels
    // with the chest.
    NodeRewardTaken(ItemLevelIndex).Set(true);
    RewardBox->SetActive(false);
}

void LevelItemCtrl::RotationCar(Node& car) {
    // Kept for CarLookAt, which sets all three angles and would otherwise lose the side the car
    // faces.
    selYRota = isRotaR ? 0 : 180;
    car.SetLocalEuler({0, selYRota, 0});
}

void LevelItemCtrl::CarLookAt(Node& car, Vec3 nextPos) const {
    const Vec3 way = nextPos - car.Position();
    const float angle = glm::degrees(std::atan2(way.y, way.x));
    // A way up to the left at 150 degrees becomes a tilt of 30, which suits a car already turned
    // round by a selYRota of 180.
    car.SetEuler({0, selYRota, angle >= 90 ? 180 - angle : angle});
}

void LevelItemCtrl::GoldFly(Ref<NewMainFormCtrl> main) {
    mainCtrl = main;
    // The count starts afresh for each burst, because GoldFlyEnd pays when it reaches kGoldCoins.
    spwanGoldNum = 0;
    for (int i = 0; i < kGoldCoins; ++i) {
        const CoinFlight flight{kCoinScatter, kCoinGrowSeconds, static_cast<float>(i) * kCoinInterval,
                                kCoinFlightSeconds};
        LaunchCoin(main->goldFlyStat->Clone(main->BG), GoldflyStart->Position(),
                   main->goldFlyStat->Position(), flight, {this, &LevelItemCtrl::GoldFlyEnd});
    }
}

void LevelItemCtrl::GoldFlyEnd() {
    // The coins are only for show: the whole prize is paid in one sum when the sixth lands.
    if (++spwanGoldNum < kGoldCoins) return;
    PlayerData& player = PlayerData::Intance();
    player.SetGoldNumber(player.GoldNumber() + GoldPrize(ItemLevelIndex));
    NodeRewardTaken(ItemLevelIndex).Set(true);
}

}  // namespace pw
