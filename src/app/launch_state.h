#pragma once

#include "core/states/game_state.h"

namespace pw {

/// The first game state: it sets up the log and the picture's quality, and hands over to loading.
class CLaunchState final : public GameStateBase {
public:
    void OnStateEnter() override;

private:
    void OnConfigLoadFinish();
};

}  // namespace pw
