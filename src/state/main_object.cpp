#include "state/main_object.h"

#include "core/events/event_dispatcher.h"
#include "core/log.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/scene/node.h"
#include "state/player/energy_clock.h"
#include "state/player/key_names.h"
#include "state/player/stored.h"
#include "state/sdk/statistics.h"

namespace pw {
namespace {

constexpr float kDebounceSeconds = 1;
constexpr float kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kMostMinutesCounted = 5999;

const Stored<int> minutesPlayed{"GameTimeMask"};
RunValue<Ref<Main>> instance;

}  // namespace

PW_COMPONENT(Main);

Main& Main::Instance() { return **instance; }

bool Main::ButtonOnclickTime() {
    if (std::exchange(isCanOnClicke, true)) return false;
    CallLater(&Main::isCanOnClickeChangeInvoke, kDebounceSeconds);
    return true;
}

void Main::OnCreate() {
    *instance = this;
    GetNode().KeepAcrossScenes();
    if (minutesPlayed.Get() <= kMostMinutesCounted)
        CallRepeatedly(&Main::TimeInvoke, kSecondsPerMinute, kSecondsPerMinute);
}

void Main::OnFocus(bool focused) {
    Log::Info("切换到后台");
    EventDispatcher::Dispatch(KeyName::redPackeOpen_ad);
    if (!focused) AddStrengthTime::Instance().KeepReached();
}

void Main::OnPause(bool paused) {
    if (paused) AddStrengthTime::Instance().KeepReached();
}

void Main::OnQuit() { AddStrengthTime::Instance().KeepReached(); }

// Every minute of the first hour is reported, and after that every hour.
void Main::TimeInvoke() {
    if (minutesPlayed.Get() >= kMostMinutesCounted) return CancelCalls(&Main::TimeInvoke);
    const int minutes = minutesPlayed.Get() + 1;
    if (minutes < kMinutesPerHour || minutes % kMinutesPerHour == 0)
        Report(APIstatEvent::start_time, minutes);
    minutesPlayed.Set(minutes);
}

}  // namespace pw
