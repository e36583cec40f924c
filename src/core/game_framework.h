#pragma once

#include <string_view>

#include "core/mono_singleton.h"

namespace pw {

/// The component that prepares the game's managers when it starts, and then drives them every frame.
class GameFramework : public CMonoSingleton<GameFramework> {
public:
    bool LockFPS() const { return lockFPS_Karst; }

    /// The target frame rate is set again either way.
    void SetLockFPS(bool lock);
    static void setTargetFrameRate();

    /// A named message from the Java side, which needs no answer.
    void OnAndroidApplicationWillEnterForeground(const std::string& /*msg*/) {}

protected:
    virtual void PrepareGameSystem() = 0;

    /// An exception ends that step for the frame.
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;

    void Init() override;

    bool m_isSystemPrepared = false;

private:
    void OnStart() final;
    void OnFrame() final;
    void OnLateFrame() final;
    void OnPause(bool paused) final { appPauseCount += paused ? 1 : -1; }
    void OnFocus(bool focused) final { appFocusCount += focused ? 1 : -1; }

    bool lockFPS_Karst = true;
    int appPauseCount = 0;
    int appFocusCount = 0;
};

}  // namespace pw
