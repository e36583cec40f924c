/*
 * The register only maps names to shared states, while the stack decides which state is current.
 * Pushes and changes go through `Enter`, pops, changes and `Clear` through `LeaveTop`, and both
 * update the stack before they call the state's hook. A hook that asks for `TopState` therefore
 * sees the new situation.
 */
#include "core/states/state_machine.h"

namespace pw {

void StateMachine::RegisterState(std::string_view name, State state) {
    if (!name.empty() && state) _registedState.try_emplace(std::string(name), std::move(state));
}

StateMachine::State StateMachine::UnregisterState(std::string_view name) {
    State state = GetState(name);
    _registedState.erase(std::string(name));
    return state;
}

StateMachine::State StateMachine::GetState(std::string_view name) const {
    const auto found = _registedState.find(name);
    return found == _registedState.end() ? nullptr : found->second;
}

std::optional<std::string> StateMachine::GetStateName(const State& state) const {
    // A state registered under two names gives the one that sorts first.
    for (const auto& [name, registered] : _registedState)
        if (registered == state) return name;
    return std::nullopt;
}

void StateMachine::Push(State state) {
    if (!state) return;
    if (const State top = TopState()) top->OnStateOverride();
    Enter(std::move(state));
}

StateMachine::State StateMachine::PopState() {
    State left = LeaveTop();
    if (const State top = TopState()) top->OnStateResume();
    return left;
}

StateMachine::State StateMachine::ChangeState(State state) {
    if (!state) return nullptr;
    // Set before the hooks run, so the state being left can already see its successor.
    tarState_ = state;
    // The state below the top gets neither `OnStateResume` nor `OnStateOverride`, since it is
    // never meant to be current.
    State left = LeaveTop();
    Enter(std::move(state));
    return left;
}

void StateMachine::Clear() {
    while (!_stateStack.empty()) LeaveTop();
}

void StateMachine::Enter(State state) {
    _stateStack.push_back(state);
    state->OnStateEnter();
}

StateMachine::State StateMachine::LeaveTop() {
    State top = TopState();
    if (!top) return nullptr;
    _stateStack.pop_back();
    top->OnStateLeave();
    return top;
}

}  // namespace pw
