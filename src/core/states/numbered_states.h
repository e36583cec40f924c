#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace pw {

/// One state of an `FsmManager`.
class FsmBase {
public:
    virtual ~FsmBase() = default;
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void Update() {}
};

/// A minimal state machine with a fixed number of numbered slots.
class FsmManager {
public:
    explicit FsmManager(uint8_t stateCount) : allState(stateCount) {}

    /// Into the next free slot; ignored when there is none.
    void AddState(std::unique_ptr<FsmBase> state);

    /// Leaves the current state and enters that of the number modulo the slot count, even if it is the same.
    /// Throws `std::out_of_range`, and changes nothing, where that slot holds no state.
    void ChangeState(int stateNuber);

    /// Steps the current state, if one was entered.
    void Update();

private:
    std::vector<std::unique_ptr<FsmBase>> allState;
    int stateIndex = -1;  // the last filled slot
    int curIndex = -1;
};

}  // namespace pw
