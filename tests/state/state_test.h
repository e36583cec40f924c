#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "engine/base/log.h"
#include "standin/sdk/standin_sdk.h"
#include "standin/server/standin_server.h"
#include "support/engine_test.h"

namespace pw {

/// What the player state needs, without the game's screens: a save, timers, and both stand-ins.
class StateTest : public EngineTest {
protected:
    StateTest();
    ~StateTest() override;

    /// Quits, and starts again on the same save after that much time.
    void Restart(double secondsLater = 0);

    /// The payloads of an event from now on.
    template <class T>
    const std::vector<T>& Listen(std::string_view event) {
        auto& heard = Keep<std::vector<T>>();
        EventDispatcher::AddMessageListener(event,
                                            [&heard](const Notification& n) { heard.push_back(n.As<T>()); });
        return heard;
    }

    /// How often an event is sent from now on.
    const int& Count(std::string_view event);

    /// Collects the developer log from now on, its lines of `least` and above.
    const std::string& RecordLog(LogLevel least = LogLevel::Info);

    /// Runs `start` with a callback, and gives what the callback hears; it must hear exactly once.
    template <class T, class Start>
    T Answer(Start start) {
        const auto answers = std::make_shared<std::vector<T>>();
        start([answers](const T& answer) { answers->push_back(answer); });
        EXPECT_TRUE(answers->empty()) << "answered inside the call";
        RunSeconds(kPastTheTimeOut, kLongFrame);
        EXPECT_EQ(answers->size(), 1u);
        return answers->at(0);
    }

    static constexpr double kLongFrame = 0.25;
    static constexpr double kPastTheTimeOut = 12;
    static constexpr double kDay = 86'400;

    std::optional<StandinSdk> sdk;
    std::optional<StandinServer> server;

private:
    void Start();
    void Stop();

    template <class T>
    T& Keep() {
        return *static_cast<T*>(kept_.emplace_back(std::make_shared<T>()).get());
    }

    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace pw
