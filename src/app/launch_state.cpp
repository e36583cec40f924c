/*
 * Prepares logging, assets and anti-aliasing in one go on entering the state, then moves straight
 * on to the loading state without waiting for a frame.
 */
#include "app/launch_state.h"

#include "app/game_framework_impl.h"
#include "assets/loading/asset_system.h"
#include "core/device/game_settings.h"
#include "core/states/game_state_manager.h"
#include "devtools/console/log_collector.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace pw {
namespace {

void ApplyAntiAliasing(enGameRenderQuality quality) {
    int& samples = Application::Settings().antiAliasing;
    // There is no default: a value outside these three leaves the sample count as it was.
    switch (quality) {
        case enGameRenderQuality::eHigh: samples = 4; break;
        case enGameRenderQuality::eMedium: samples = 2; break;
        case enGameRenderQuality::eLow: samples = 0; break;
    }
}

}  // namespace

PW_GAME_STATE(CLaunchState);

void CLaunchState::OnStateEnter() {
    LogCollector::Instance().SetForwarding(GameFrameworkImpl::debugForwardToPortal);
    ABMgr::Instance().Init();
    // Set after ABMgr has started, so this filter does not touch the messages of its Init.
    EngineLog::SetFilter(LogLevel::Warning);
    ApplyAntiAliasing(GameSettings::Current().RenderQuality);
    OnConfigLoadFinish();
}

// The next state is given by name, so this text must match the name it is registered under.
void CLaunchState::OnConfigLoadFinish() { CGameStateMgr::Instance().GotoState("CLoadingState"); }

}  // namespace pw
