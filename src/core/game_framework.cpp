/*
 * Sets up the application at start and passes each frame on to the derived class. The frame steps
 * wait for `m_isSystemPrepared`, which the derived class must set once its managers are ready.
 */
#include "core/game_framework.h"

#include "core/device/game_settings.h"
#include "engine/bridge/java.h"
#include "engine/platform/application.h"

namespace pw {

void GameFramework::SetLockFPS(bool lock) {
    lockFPS_Karst = lock;
    setTargetFrameRate();
}

void GameFramework::setTargetFrameRate() {
    Application::Settings().targetFrameRate = GameSettings::c_renderFPS;
}

void GameFramework::Init() {
    // `OnCreate` calls `Init` for the first instance only, so a duplicate neither persists nor
    // registers for the message.
    GetNode().KeepAcrossScenes();
    Java::Receive(GetNode().Name(), "OnAndroidApplicationWillEnterForeground",
                  {this, &GameFramework::OnAndroidApplicationWillEnterForeground});
}

void GameFramework::OnStart() {
    Application::Settings().runInBackground = true;
    Application::Settings().neverSleep = true;
    PrepareGameSystem();
    SetLockFPS(true);
}

void GameFramework::OnFrame() {
    if (m_isSystemPrepared) OnUpdate();
}

void GameFramework::OnLateFrame() {
    if (m_isSystemPrepared) OnLateUpdate();
}

}  // namespace pw
