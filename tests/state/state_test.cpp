#include "state/state_test.h"

#include "core/log.h"
#include "core/timing/main_thread_handler.h"
#include "core/timing/timer_manager.h"
#include "core/timing/update_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/storage/preferences.h"
#include "state/service_settings.h"

namespace pw {
namespace {

/// Steps the two managers that the player state schedules its work on.
class Ticker final : public Component {
    void OnFrame() override {
        CTimerManager::Instance().Update();
        UpdateManager::GetInstance().Update(Time::Delta());
    }
};

}  // namespace

StateTest::StateTest() { Start(); }
StateTest::~StateTest() { Stop(); }

void StateTest::Start() {
    Preferences::Open(folder.Path());
    sdk.emplace(StandinSdk::Options{.folder = folder.Path()});
    server.emplace(folder.Path(), kServerKey.Get());
    if (kServerUrl.Get().empty()) kServerUrl.Set(server->Url());

    CTimerManager::CreateInstance();
    const Ref<Node> services = Node::Create("MainThreadHandler");
    services->Add<Ticker>();
    services->Add<MainThreadHandler>();
}

void StateTest::Stop() {
    // The engine goes first, so its shutdown still finds the server and the SDK there.
    engine.reset();
    server.reset();
    sdk.reset();
}

void StateTest::Restart(double secondsLater) {
    // Reboot sets the clock to its fixed start, so the time of quitting is read before it and put
    // back after it.
    const int64_t quitAt = WallClock::UnixMillis();
    Stop();
    Reboot();
    WallClock::Simulate(quitAt);
    WallClock::Shift(secondsLater);
    Start();
}

const int& StateTest::Count(std::string_view event) {
    // Each kept value has its own allocation, so this reference holds when the list of them grows.
    int& count = Keep<int>();
    EventDispatcher::AddMessageListener(event, [&count](const Notification&) { ++count; });
    return count;
}

const std::string& StateTest::RecordLog(LogLevel least) {
    std::string& log = Keep<std::string>();
    Log::SetDebug(true);
    EngineLog::SetEcho(false);
    EngineLog::AddListener([&log, least](LogLevel level, std::string_view line) {
        if (level >= least) log.append(line) += '\n';
    });
    return log;
}

}  // namespace pw
