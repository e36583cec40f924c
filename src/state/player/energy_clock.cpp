#include "state/player/energy_clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "assets/texts/res_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/timing/timer_manager.h"
#include "state/player/player_data.h"
#include "state/player/stored.h"
#include "state/sdk/super_sdk.h"

namespace pw {
namespace {

constexpr int kSecondMillis = 1000;
constexpr int kPeriodSeconds = PlayerData::RecoveryTime * 60;
constexpr int kEnergyFullText = 3;

const Stored<int64_t> kPeriodStart{"countdownStartTime", -1};

bool IsFull() { return PlayerData::Intance().Strength() >= PlayerData::MaxStrength; }

}  // namespace

AddStrengthTime& AddStrengthTime::Instance() { return PerRun<AddStrengthTime>(); }

void AddStrengthTime::CheckCountdown() {
    if (IsFull()) {
        Str = ResManager::GetFernhollowStringById(kEnergyFullText);
        EventDispatcher::Dispatch(KeyName::AddStrengthTime, Str);
    } else if (!std::exchange(hadTimeGo, true)) {
        CountdownLogic();
    }
}

std::string AddStrengthTime::Remaining() const {
    if (IsFull()) return ResManager::GetFernhollowStringById(kEnergyFullText);
    return hadTimeGo ? GetMMSSString(kPeriodSeconds - hadGoTime) : "";
}

void AddStrengthTime::RestartPeriod() { kPeriodStart.Set(SuperSdk::GetNetTimeStamp()); }

void AddStrengthTime::CountdownLogic() {
    if (kPeriodStart.Get() < 0) RestartPeriod();
    const int64_t now = SuperSdk::GetNetTimeStamp();
    const int elapsed = GetHadGoTime(now, kPeriodStart.Get());
    const int points = elapsed / kPeriodSeconds;
    const int rest = elapsed % kPeriodSeconds;

    if (points > 0) {
        PlayerData& player = PlayerData::Intance();
        kPeriodStart.Set(std::abs(now - rest * kSecondMillis));
        player.SetStrength(std::min(PlayerData::MaxStrength, player.Strength() + points));
    }
    hadTimeGo = !IsFull();
    if (!hadTimeGo) return;
    hadGoTime += rest;
    timeIndex = CTimerManager::Instance().AddTimer(kSecondMillis, 0, {this, &AddStrengthTime::Countdown});
}

void AddStrengthTime::Countdown() {
    if (++hadGoTime < kPeriodSeconds) {
        EventDispatcher::Dispatch(KeyName::AddStrengthTime, GetMMSSString(kPeriodSeconds - hadGoTime));
        return;
    }
    CloseTime();
    PlayerData& player = PlayerData::Intance();
    player.SetStrength(player.Strength() + 1);
    hadGoTime = 0;
    RestartPeriod();
    CountdownLogic();
}

void AddStrengthTime::CloseTime() { CTimerManager::Instance().RemoveTimer(timeIndex); }

std::string AddStrengthTime::GetMMSSString(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

int AddStrengthTime::GetHadGoTime(int64_t now, int64_t start) {
    const int64_t seconds = std::abs(now - start) / kSecondMillis;
    return static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max()));
}

}  // namespace pw
