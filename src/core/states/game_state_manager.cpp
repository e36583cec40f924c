/*
 * Fills a state machine with the marked states and remembers the state before each change.
 */
#include "core/states/game_state_manager.h"

namespace pw {

void CGameStateMgr::Initialize() { gameState.RegisterStateByAttributes<GameStateAttribute>(); }

void CGameStateMgr::Uninitialize() {
    // Comes first, since the assignment alone would drop the states without `OnStateLeave`.
    gameState.Clear();
    gameState = {};
}

void CGameStateMgr::GotoState(std::string_view name) {
    // Also set when the name turns out to be unknown.
    _preState = gameState.TopState();
    gameState.ChangeState(name);
}

std::string CGameStateMgr::currentStateName() const {
    const IState* current = GetCurrentState();
    return current ? current->name() : "unkown state";
}

}  // namespace pw
