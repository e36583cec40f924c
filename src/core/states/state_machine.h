#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/states/class_enumerator.h"
#include "core/states/game_state.h"

namespace pw {

/// A stack of states, and a register of states by name. Null states and unknown names do nothing.
class StateMachine {
public:
    using State = std::shared_ptr<IState>;

    /// The first registration of a name holds.
    void RegisterState(std::string_view name, State state);
    void RegisterState(State state, std::string_view name) { RegisterState(name, std::move(state)); }

    /// Makes one of each state class marked with `Attribute` and registers it under its name.
    template <class Attribute, class... Args>
    void RegisterStateByAttributes(Args... args) {
        for (const auto make : ClassEnumerator<Attribute, IState, Args...>::results()) {
            const State state = make(args...);
            RegisterState(state->name(), state);
        }
    }

    State UnregisterState(std::string_view name);
    State GetState(std::string_view name) const;
    std::optional<std::string> GetStateName(const State& state) const;

    void Push(State state);
    void Push(std::string_view name) { Push(GetState(name)); }
    State PopState();

    /// Replaces the top state, and gives the one that was left.
    State ChangeState(State state);
    State ChangeState(std::string_view name) { return ChangeState(GetState(name)); }
    void Clear();

    int Count() const { return static_cast<int>(_stateStack.size()); }
    State TopState() const { return _stateStack.empty() ? nullptr : _stateStack.back(); }
    std::optional<std::string> TopStateName() const { return GetStateName(TopState()); }

    /// The state last changed to.
    const State& tarState() const { return tarState_; }

private:
    void Enter(State state);
    State LeaveTop();

    std::map<std::string, State, std::less<>> _registedState;
    std::vector<State> _stateStack;
    State tarState_;
};

}  // namespace pw
