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
constexpr int64_t kPeriodMillis = int64_t{kPeriodSeconds} * kSecondMillis;
constexpr int kEnergyFullText = 3;

const Stored<int64_t> kPeriodStart{"countdownStartTime", -1};
// The latest network time that the clock has counted. A clock put back shows time already lived, which counts
// again only once the clock has passed this.
const Stored<int64_t> kReached{"countdownReachedTime", -1};

// Later than this is no time that a clock shows, and leaves room to add a period without overflow.
constexpr int64_t kLastMillis = 253'402'300'799'999;  // the end of the year 9999

// How far the stored marks may lie ahead of the clock: a wrong clock gives at most a full refill, so that is
// the most it pays back once it is set right.
constexpr int64_t kMostAheadMillis = int64_t{PlayerData::MaxStrength} * kPeriodMillis;

bool IsTime(int64_t millis) { return millis >= 0 && millis <= kLastMillis; }

int64_t TimeIn(const Stored<int64_t>& mark) {
    const int64_t millis = mark.Get();
    return IsTime(millis) ? millis : -1;
}

int64_t NetNow() { return std::clamp<int64_t>(SuperSdk::GetNetTimeStamp(), 0, kLastMillis); }

/// The running period's point falls due a period after its start.
int64_t DueAt() { return kPeriodStart.Get() + kPeriodMillis; }

bool IsFull() { return PlayerData::Intance().Strength() >= PlayerData::MaxStrength; }

/// The whole seconds that a label shows for this much time left: it reads 00:00 only when the time is up.
int SecondsShown(int64_t millisLeft) {
    return static_cast<int>(
        (std::clamp<int64_t>(millisLeft, 0, kMostAheadMillis + kPeriodMillis) + kSecondMillis - 1) /
        kSecondMillis);
}

/// Until the label changes next.
int MillisToNextSecond(int64_t millisLeft) {
    return static_cast<int>((std::max<int64_t>(millisLeft, 1) - 1) % kSecondMillis + 1);
}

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
    return hadTimeGo ? GetMMSSString(SecondsShown(DueAt() - NetNow())) : "";
}

// The mark that a save holds can be anything, so it is read each time: reads come from memory. A clock seen
// behind it brings both marks down to a refill ahead, and stores the mark at once, since a kill would
// otherwise lose what the clock has to pay back. While the clock is ahead, only memory moves.
int64_t AddStrengthTime::Count() {
    const int64_t now = NetNow();
    reached = std::max({reached, TimeIn(kReached), TimeIn(kPeriodStart), now});
    if (now < reached) {
        const int64_t most = std::min(now + kMostAheadMillis, kLastMillis);
        reached = std::min(reached, most);
        if (kPeriodStart.Get() > most) kPeriodStart.Set(most);
        KeepReached();
    }
    return reached;
}

void AddStrengthTime::KeepReached() {
    if (reached >= 0) kReached.Set(reached);
}

void AddStrengthTime::RestartPeriod() {
    kPeriodStart.Set(Count());
    KeepReached();
}

// Each point falls due a whole number of periods after the stored start, however late a tick or a
// launch notices it, so that lost frames never add up. The start is never later than the time counted.
void AddStrengthTime::CountdownLogic() {
    if (!IsTime(kPeriodStart.Get())) RestartPeriod();
    const int64_t now = Count();
    const int64_t start = kPeriodStart.Get();
    const int points = GetHadGoTime(now, start) / kPeriodSeconds;
    const int64_t rest = (now - start) % kPeriodMillis;

    if (points > 0) {
        PlayerData& player = PlayerData::Intance();
        kPeriodStart.Set(now - rest);
        KeepReached();
        player.SetStrength(std::min(PlayerData::MaxStrength, player.Strength() + points));
    }
    hadTimeGo = !IsFull();
    if (!hadTimeGo) return;
    hadGoTime = static_cast<int>(rest / kSecondMillis);
    timeIndex = CTimerManager::Instance().AddTimer(MillisToNextSecond(DueAt() - NetNow()), 0,
                                                   {this, &AddStrengthTime::Countdown});
}

// Ticks come as the label's seconds change, so that the last of a period meets the moment it is due. The
// label shows the real wait, which is longer than a period while the clock stands behind the time counted.
void AddStrengthTime::Countdown() {
    const int64_t now = Count();
    if (now < DueAt()) {
        hadGoTime = static_cast<int>((now - kPeriodStart.Get()) / kSecondMillis);
        const int64_t left = DueAt() - NetNow();
        EventDispatcher::Dispatch(KeyName::AddStrengthTime, GetMMSSString(SecondsShown(left)));
        CTimerManager::Instance().ResetTimerTotalTime(timeIndex, MillisToNextSecond(left));
        return;
    }
    CloseTime();
    const int64_t due = DueAt();
    PlayerData& player = PlayerData::Intance();
    player.SetStrength(player.Strength() + 1);
    hadGoTime = 0;
    kPeriodStart.Set(due);
    KeepReached();
    // The catch-up caps energy at the most it regenerates to, which would take back what rewards gave.
    if (IsFull())
        hadTimeGo = false;
    else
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
