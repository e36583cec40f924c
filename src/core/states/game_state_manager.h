#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "core/states/state_machine.h"
#include "core/type_name.h"

namespace pw {

/// Keeps the game's states: one of each class marked with `PW_GAME_STATE`.
class CGameStateMgr final : public CSingleton<CGameStateMgr> {
public:
    struct GameStateAttribute : AutoRegisterAttribute {};

    void Init() override { Initialize(); }
    void Initialize();

    /// Leaves every state and forgets them all.
    void Uninitialize();

    /// Replaces the current state; an unknown name leaves it.
    void GotoState(std::string_view name);

    template <class T>
    void GotoState() {
        GotoState(ClassName(typeid(T)));
    }

    IState* GetCurrentState() const { return gameState.TopState().get(); }
    std::string currentStateName() const;

    /// The state that was current before the last `GotoState`.
    IState* preState() const { return _preState.get(); }

private:
    StateMachine gameState;
    StateMachine::State _preState;
};

/// Marks a game state; goes in its source file.
#define PW_GAME_STATE(State)                              \
    [[maybe_unused]] static const bool k##State##Marked = \
        ::pw::ClassEnumerator<::pw::CGameStateMgr::GameStateAttribute, ::pw::IState>::Mark<State>()

}  // namespace pw
