/*
 * Owns the life of the game's managers: creates them, enters the launch state, steps some of them
 * every frame and destroys them at quit. PrepareGameSystem is the way in, and the order inside the
 * methods matters because managers are reached through global instances that must exist when they
 * are asked for.
 */
#include "app/game_framework_impl.h"

#include "app/launch_state.h"
#include "assets/atlases/atlas_manager.h"
#include "assets/game_data.h"
#include "assets/instances/instance_pool.h"
#include "assets/scenes/scene_manager.h"
#include "cashout/store/purchase_record_manager.h"
#include "core/events/event_router.h"
#include "core/states/game_state_manager.h"
#include "core/timing/timer_manager.h"
#include "core/timing/update_manager.h"
#include "core/utility/values/dates.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "ui/forms/form_manager.h"
#include "ui/utility/text_manager.h"

namespace pw {

PW_COMPONENT(GameFrameworkImpl);

void GameFrameworkImpl::Initialize() {
    CTextManager::CreateInstance();
    // The lambda looks the text manager up at each call and keeps no pointer to it, so it needs an
    // instance whenever a date is worded.
    Utility::SetDateWords([](std::string_view id) { return CTextManager::Instance().GetText(id); });
    EventRouter::CreateInstance();
    CTimerManager::CreateInstance();
    AbAtlasMgr::CreateInstance();
    CUIManager::CreateInstance();
    CGameStateMgr::CreateInstance();
    CInstancePool::CreateInstance();
    PortalSceneMgr::CreateInstance();
    GameDataMgr::CreateInstance();
    PurchaseRecordManager::CreateInstance();
}

void GameFrameworkImpl::SetSystemPreparedDone() {
    m_isSystemPrepared = true;
    GameDataMgr::Instance().DoLoginGames = false;
    GameDataMgr::Instance().isdebug = isDubug;
    // Comes last, so that the launch state and whatever it leads to find the flags above already
    // set.
    CGameStateMgr::Instance().GotoState<CLaunchState>();
}

void GameFrameworkImpl::TearDown() {
    EventRouter::DestroyInstance();
    CTimerManager::DestroyInstance();
    AbAtlasMgr::DestroyInstance();
    CGameStateMgr::DestroyInstance();
    CUIManager::DestroyInstance();
    CInstancePool::DestroyInstance();
    PortalSceneMgr::DestroyInstance();
    GameDataMgr::DestroyInstance();
    // Created first and destroyed last, so texts can still be looked up while the others go.
    CTextManager::DestroyInstance();
}

void GameFrameworkImpl::RecordCurReadProgressHandler(std::string_view arg) {
    EngineLog::Info("----RecordCurReadProgressHandler---->" + std::string(arg));
}

// Pairs quoted names with members. The two are independent: renaming a member does not require its
// string to change.
void GameFrameworkImpl::Describe(Fields& fields) {
    fields("isShowDebugPanel", isShowDebugPanel);
    fields("isDubug", isDubug);
    fields("DefSerType", DefSerType);
    fields("DefResType", DefResType);
}

void GameFrameworkImpl::PrepareGameSystem() {
    // Must come first, as the next step already uses GameDataMgr and CGameStateMgr.
    Initialize();
    SetSystemPreparedDone();
}

void GameFrameworkImpl::OnUpdate() {
    CUIManager::Instance().Update();
    CTimerManager::Instance().Update();
    CInstancePool::Instance().Update();
    UpdateManager::GetInstance().Update(Time::Delta());
}

void GameFrameworkImpl::OnLateUpdate() { CUIManager::Instance().LateUpdate(); }

void GameFrameworkImpl::OnQuit() {
    // A framework component that is not the current instance must leave the shared managers alone
    // when it goes.
    if (IsTheInstance()) TearDown();
}

}  // namespace pw
