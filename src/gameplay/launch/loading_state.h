#pragma once

#include <string>

#include "core/states/game_state.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class LaunchLoadingForm;

/// The game's own start-up, behind the loading bar, and the choice of the first screen. It is never left.
class CLoadingState final : public GameStateBase {
public:
    void OnStateEnter() override;
    void OnLoadFinish(bool bSuc);

    void CheckVersion();
    void LoadUserRewardFromLocal();

    /// Goes on once the reward configuration is there, whichever way it came.
    void StartLoadResource();

    // For a reward configuration that comes from the server: its reply, or the lack of one.
    void UserRewardConfigCallback(const std::string& arg);
    void TimeOut();

private:
    void ReadServerConfiguration(const std::string& reply);

    Ref<LaunchLoadingForm> loadingForm;
    bool UserInfoTimeOut = false;  // the server's reply is still awaited
    bool UserInfoComple = false;
    bool UserRewardConfigComple = false;
    double st = 0;  // the real time at which the wait for it began
};

}  // namespace pw
