/*
 * Boots the whole game and checks what must hold around a run: its settings, what it logs, the
 * order of the steps in a frame, and the order in which managers come and go. LiveManagers turns
 * the managers that exist into one line of text. WitnessState takes that line during start-up, and
 * deleters of shared pointers take it during shutdown, so the orders can be compared as plain
 * strings.
 */
#include "assets/atlases/atlas_manager.h"
#include "assets/game_data.h"
#include "assets/instances/instance_pool.h"
#include "assets/scenes/scene_manager.h"
#include "cashout/store/purchase_record_manager.h"
#include "core/device/game_utility.h"
#include "core/events/event_router.h"
#include "core/log.h"
#include "core/states/game_state_manager.h"
#include "core/timing/timer_manager.h"
#include "core/timing/update_manager.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/utility/text_manager.h"

namespace pw {
namespace {

using testing::ElementsAre;
using Boot = GameTest;

// The names stand in the table's order, not that of creation, so one line tells only who exists.
// An order shows by comparing lines taken at different moments.
std::string LiveManagers() {
    const std::pair<bool, const char*> managers[] = {
        {CTextManager::HasInstance(), "texts"},   {EventRouter::HasInstance(), "router"},
        {CTimerManager::HasInstance(), "timers"}, {AbAtlasMgr::HasInstance(), "atlases"},
        {CUIManager::HasInstance(), "forms"},     {CGameStateMgr::HasInstance(), "states"},
        {CInstancePool::HasInstance(), "pool"},   {PortalSceneMgr::HasInstance(), "scenes"},
        {GameDataMgr::HasInstance(), "data"},     {PurchaseRecordManager::HasInstance(), "purchases"}};
    std::string names;
    for (const auto& [live, name] : managers)
        if (live) names.append(names.empty() ? "" : " ").append(name);
    return names;
}

RunValue<std::string> whenStatesWereMade;

/// Is made in the middle of the start-up order, and never entered.
struct WitnessState final : GameStateBase {
    WitnessState() { *whenStatesWereMade = LiveManagers(); }
};
PW_GAME_STATE(WitnessState);

void RecycleLater(int millis, CInstancePool::OnDelayRecycleDelegate callback) {
    // The pool is asked for an instance of this template on the next lines, so it is added first.
    Content::Add("templates/Speck.xml", "<Node/>");
    CInstancePool& pool = CInstancePool::Instance();
    pool.RecycleInstanceDelay(pool.GetPooledInstance("Speck"), millis, std::move(callback));
}

TEST_F(Boot, EveryRunStartsAfresh) {
    robot.options.beforeFirstScene = [] {
        // Both numbers differ from those expected below, so a pass means that booting has set
        // them.
        Application::Settings() = {.targetFrameRate = 1, .antiAliasing = 0};
    };
    for (int run = 0; run < 2; ++run) {
        robot.Boot();
        EXPECT_NE(CGameStateMgr::Instance().GetCurrentState(), nullptr);
        EXPECT_EQ(Application::Settings().targetFrameRate, 60);
        EXPECT_EQ(Application::Settings().antiAliasing, 4);
        EXPECT_TRUE(Application::Settings().runInBackground);
        EXPECT_EQ(GameUtility::WritablePath(), folder.Path().string() + "/");
        // The exchange leaves true behind. The second run must find false again, which shows that
        // its manager is a new one.
        EXPECT_FALSE(std::exchange(GameDataMgr::Instance().InAutoTest, true));

        const int64_t bootTime = GameDataMgr::GetLocalUtcTimestamp();
        robot.ShiftClock(3600);
        robot.Wait(1.7);
        // The device's clock has jumped by an hour, yet the game's time has moved on only by the
        // whole second in the 1.7 waited.
        EXPECT_EQ(GameDataMgr::Instance().GetCurrentUTCTime(), bootTime + 1);
        robot.Quit();
    }
}

TEST_F(Boot, OnlyADevelopmentRunLogsAndAfterLaunchOnlyErrors) {
    for (const bool development : {true, false}) {
        // The setting is changed before the relaunch, so the new run starts with it.
        robot.Configure(Settings::kDevelopment, development ? "1" : "0");
        Relaunch();
        std::string written;
        const int listener =
            EngineLog::AddListener([&](LogLevel, std::string_view line) { written += line; });
        Log::Info("info");
        Log::Error("error");
        EngineLog::RemoveListener(listener);
        // The info line is missing in both runs. Lines are joined as they come, so an unexpected
        // one would spoil the match.
        EXPECT_EQ(written, development ? "error" : "");
    }
}

// Each step adds a word to the trace. The first frame gives "forms timer pool fail", where the
// exception ends the hub's step before its delayed call; the second gives "timer call".
TEST_F(Boot, AFrameStepsFormsTimersPoolAndHubAndAFailureEndsOnlyThatStep) {
    robot.Boot();
    robot.RunFrames(1);
    std::string trace;
    CUIManager& forms = CUIManager::Instance();
    forms.onFormSorted = [&](const CUIManager::Forms&) { trace += "forms "; };
    forms.ResetAllFormHideOrShowState();
    CTimerManager::Instance().AddTimer(1, 2, [&](int) { trace += "timer "; });
    RecycleLater(0, [&](auto&...) { trace += "pool "; });

    UpdateManager& hub = UpdateManager::GetInstance();
    UpdateManager::UpdateHandler failOnce = [&](float) {
        // The handler takes itself out before it throws, or it would fail again in the second
        // frame and hold up the call once more.
        hub.RemoveUpdateHandler(failOnce);
        trace += "fail ";
        throw std::runtime_error("in the hub");
    };
    hub.AddUpdateHandler(failOnce);
    hub.DelayCallNextFrame([&](const std::any&) { trace += "call"; });

    const int lateSteps = forms.s_uiSystemRenderFrameCounter;
    robot.RunFrames(2);
    EXPECT_EQ(trace, "forms timer pool fail timer call");
    // The counter has risen in both frames, so the late step ran even in the one where the hub
    // failed.
    EXPECT_EQ(forms.s_uiSystemRenderFrameCounter, lateSteps + 2);
    ExpectFault("in the hub");
}

TEST_F(Boot, ManagersComeAndGoInTheirOrder) {
    robot.Boot();
    // The witness is made when the state manager already exists and the pool does not.
    EXPECT_EQ(*whenStatesWereMade, "texts router timers atlases forms states");
    EXPECT_EQ(LiveManagers(), "texts router timers atlases forms states pool scenes data purchases");

    // Each witness is kept by one manager alone, and notes who is left when that one goes.
    std::vector<std::string> left;
    const auto witness = [&] {
        // A shared pointer runs its deleter even for a null pointer, once its last copy is gone.
        // That is when the manager drops the callback which holds it.
        return std::shared_ptr<void>(nullptr, [&](void*) { left.push_back(LiveManagers()); });
    };
    // No frame runs between here and Quit, so neither the timer nor the recycling comes due and
    // lets go of its witness early.
    EventRouter::Instance().AddEventHandler<>("never", [kept = witness()] {});
    CTimerManager::Instance().AddTimer(1000, 0, [kept = witness()](int) {});
    CUIManager::Instance().onFormSorted = [kept = witness()](const CUIManager::Forms&) {};
    RecycleLater(1000, [kept = witness()](auto&...) {});
    robot.Quit();
    // Each line lacks the manager that is just going: first the router, then the timers, then the
    // forms, by when atlases and states are gone too, and then the pool.
    EXPECT_THAT(left, ElementsAre("texts timers atlases forms states pool scenes data purchases",
                                  "texts atlases forms states pool scenes data purchases",
                                  "texts pool scenes data purchases", "texts scenes data purchases"));
}

}  // namespace
}  // namespace pw
