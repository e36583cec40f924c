#include "assets/game_data.h"
#include "core/device/game_utility.h"
#include "core/events/event_router.h"
#include "core/log.h"
#include "core/states/game_state_manager.h"
#include "core/timing/timer_manager.h"
#include "core/timing/update_manager.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "support/game/game_test.h"

namespace pw {
namespace {

using testing::ElementsAre;
using Boot = GameTest;

TEST_F(Boot, EveryRunStartsAfresh) {
    robot.options.beforeFirstScene = [] {
        Application::Settings() = {.targetFrameRate = 1, .antiAliasing = 0};
    };
    for (int run = 0; run < 2; ++run) {
        robot.Boot();
        EXPECT_NE(CGameStateMgr::Instance().GetCurrentState(), nullptr);
        EXPECT_EQ(Application::Settings().targetFrameRate, 60);
        EXPECT_EQ(Application::Settings().antiAliasing, 4);
        EXPECT_TRUE(Application::Settings().runInBackground);
        EXPECT_EQ(GameUtility::WritablePath(), folder.Path().string() + "/");
        EXPECT_FALSE(std::exchange(GameDataMgr::Instance().InAutoTest, true));

        const int64_t bootTime = GameDataMgr::GetLocalUtcTimestamp();
        robot.ShiftClock(3600);
        robot.Wait(1.7);
        EXPECT_EQ(GameDataMgr::Instance().GetCurrentUTCTime(), bootTime + 1);
        robot.Quit();
    }
}

TEST_F(Boot, OnlyADevelopmentRunLogsAndAfterLaunchOnlyErrors) {
    for (const bool development : {true, false}) {
        robot.Configure(Settings::kDevelopment, development ? "1" : "0");
        Relaunch();
        std::string written;
        const int listener =
            EngineLog::AddListener([&](LogLevel, std::string_view line) { written += line; });
        Log::Info("info");
        Log::Error("error");
        EngineLog::RemoveListener(listener);
        EXPECT_EQ(written, development ? "error" : "");
    }
}

TEST_F(Boot, TimersRunBeforeTheHubAndAFailureEndsOnlyThatFramesStep) {
    robot.Boot();
    std::string trace;
    UpdateManager& hub = UpdateManager::GetInstance();
    UpdateManager::UpdateHandler failOnce = [&](float) {
        hub.RemoveUpdateHandler(failOnce);
        trace += "fail ";
        throw std::runtime_error("in the hub");
    };
    hub.AddUpdateHandler(failOnce);
    hub.DelayCallNextFrame([&](const std::any&) { trace += "call"; });
    CTimerManager::Instance().AddTimer(1, 2, [&](int) { trace += "timer "; });
    robot.RunFrames(2);
    EXPECT_EQ(trace, "timer fail timer call");
    ExpectFault("in the hub");
}

TEST_F(Boot, QuittingDestroysTheTimersAfterTheRouterAndBeforeTheStatesAndData) {
    robot.Boot();
    std::vector<bool> remaining;
    std::shared_ptr<void> witness(nullptr, [&](void*) {
        remaining = {EventRouter::HasInstance(), CGameStateMgr::HasInstance(), GameDataMgr::HasInstance()};
    });
    CTimerManager::Instance().AddTimer(1000, 0, [witness = std::move(witness)](int) {});
    robot.Quit();
    EXPECT_THAT(remaining, ElementsAre(false, true, true));
}

}  // namespace
}  // namespace pw
