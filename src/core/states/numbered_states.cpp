/*
 * States fill the slots in order, and changes address them by number.
 */
#include "core/states/numbered_states.h"

#include <stdexcept>
#include <string>

namespace pw {

void FsmManager::AddState(std::unique_ptr<FsmBase> state) {
    if (stateIndex + 1 < std::ssize(allState)) allState[++stateIndex] = std::move(state);
}

void FsmManager::ChangeState(int stateNuber) {
    // With 4 slots, 6 gives slot 2, while -1 stays -1 and is refused. Without slots the modulo is
    // skipped, as it would divide by zero.
    const int target = allState.empty() ? stateNuber : stateNuber % static_cast<int>(allState.size());
    if (target < 0 || target > stateIndex) throw std::out_of_range("no state " + std::to_string(stateNuber));
    if (curIndex >= 0) allState[curIndex]->OnLeave();
    curIndex = target;
    allState[curIndex]->OnEnter();
}

void FsmManager::Update() {
    if (curIndex >= 0) allState[curIndex]->Update();
}

}  // namespace pw
