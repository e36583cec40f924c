/*
 * Keeps the player's counters in the preferences through `Stored`, with no copy of them in the
 * object, so a repair made while reading lasts. A setter that announces its change stores first
 * and dispatches afterwards, so a listener that reads back gets the new value. The level chooses
 * the mountain count from the header's table, and scenery is handed out as loaded templates.
 */
#include "state/player/player_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "engine/base/maths/random.h"
#include "engine/content/templates.h"
#include "state/device/device_record.h"
#include "state/player/energy_clock.h"
#include "state/rewards/player_data_manager.h"
#include "state/service_settings.h"

namespace pw {
namespace {

constexpr int kMostStrength = 99;
constexpr int kLastLevel =
    9999;  // the map has a page for every sixteen, so a damaged save must not set their number
constexpr int kMountainKinds = 9;
constexpr float kShortestGap = 2.5f;
constexpr float kLongestGap = 5;

// `T` is deduced from both arguments, so the value must have exactly the stored type.
template <class T>
void Announce(const Stored<T>& stored, T value, std::string_view event) {
    stored.Set(value);
    EventDispatcher::Dispatch(event, value);
}

/// The value, after one below `least` has been raised to it in the store.
int AtLeast(const Stored<int>& stored, int least) {
    if (stored.Get() < least) stored.Set(least);
    return stored.Get();
}

Stored<int> FruitCount(std::string_view name) { return Stored<int>(fmt::format("fruit_{}", name)); }

}  // namespace

PlayerData::PlayerData()
    : shareLink(fmt::format("{}?bundle_id={}&tenjin_param_0=A_gaid&click_id=share", kShareUrl.Get(),
                            kApplicationId)) {}

PlayerData& PlayerData::Intance() { return PerRun<PlayerData>(); }

int PlayerData::Strength() {
    // The upper bound is applied on reading and written back: a stored 120 becomes 99 at the next
    // read.
    if (strength_.Get() > kMostStrength) strength_.Set(kMostStrength);
    return strength_.Get();
}

void PlayerData::SetStrength(int value) {
    AddStrengthTime& clock = AddStrengthTime::Instance();
    // This tests the old energy, so it must come before the store. Going from 10 to 9 starts a new
    // recovery period, while going from 9 to 8 keeps the one that is running.
    if (Strength() >= MaxStrength) clock.RestartPeriod();
    Announce(strength_, std::max(value, 0), KeyName::StrengthChange);
    clock.CheckCountdown();
}

// A level below 1 is repaired in the store, but one above the last level is cut only in the
// result.
int PlayerData::GameLevel() { return std::min(AtLeast(level_, 1), kLastLevel); }
void PlayerData::SetGameLevel(int value) { Announce(level_, value, KeyName::LevelChange); }

float PlayerData::Mony() const {
    const auto& config = PlayerDataManger::Instance().userRewardConfigDTO;
    // The cap limits what is read and leaves the stored amount alone; without a configuration
    // there is no cap.
    return config ? std::min(money_.Get(), config->bonusGeneralLimit) : money_.Get();
}

void PlayerData::SetMony(float value) { Announce(money_, value, KeyName::MonyChange); }

int PlayerData::RaffleCardNumber() { return AtLeast(keys_, 0); }
void PlayerData::SetRaffleCardNumber(int value) { Announce(keys_, value, KeyName::RaffleCardNumberChange); }
void PlayerData::SetGoldNumber(int value) { Announce(gold_, value, KeyName::GoldChange); }
void PlayerData::SetNowMyScore(int value) { Announce(score_, value, KeyName::ShowNewScore); }
int PlayerData::HadUseWillBeInNumber() { return AtLeast(sureWinOffers_, 0); }

void PlayerData::SetFruit(std::string_view fruitName, int /*number*/) {
    FruitCount(fruitName).Add(1);
    EventDispatcher::Dispatch(KeyName::MonyChange, money_.Get());
}

int PlayerData::GetFruit(std::string_view fruitName) const { return FruitCount(fruitName).Get(); }

int PlayerData::HadFruitShow() const {
    return static_cast<int>(
        std::ranges::count_if(AllFruitName, [this](auto name) { return GetFruit(name) > 0; }));
}

int PlayerData::LevelMountainNumber() {
    // Levels count from 1 and the table from 0: level 3 reads entry 2, which is 7. Past level 15
    // the last entry, 16, is used. `GameLevel` never gives less than 1, so the index cannot wrap
    // below zero.
    return LevelSpwanMountainNumber = MountainNums[std::min<size_t>(GameLevel(), MountainNums.size()) - 1];
}

float PlayerData::Distance() const { return Random::Float(kShortestGap, kLongestGap); }

Ref<Node> PlayerData::LoadMountain(int type) {
    // The upper bound is exclusive, so the draw gives 1 to 7; kinds 8 and 9 come only when asked
    // for by number.
    if (type <= 0) type = Random::Int(1, AllMountainNumber + 1);
    if (type > kMountainKinds) return nullptr;
    return Templates::Load(fmt::format("LevelModule/mountain/Cube{}", type));
}

Ref<Node> PlayerData::AddScoreItem() { return Templates::Load("Resident/AddScore"); }
Ref<Node> PlayerData::CenterItemRoot() { return Templates::Load("LevelModule/Item/CenterItemRoot"); }

}  // namespace pw
