#pragma once

#include <string>

namespace pw {

/// A state on a `StateMachine`'s stack.
class IState {
public:
    virtual ~IState() = default;
    virtual std::string name() const = 0;
    virtual void OnStateEnter() = 0;
    virtual void OnStateLeave() = 0;

    /// Another state was pushed on top of this one.
    virtual void OnStateOverride() = 0;

    /// This state is on top again.
    virtual void OnStateResume() = 0;
};

/// Base of the game's states, which are named after their class.
class GameStateBase : public IState {
public:
    std::string name() const override;
    void OnStateEnter() override {}
    void OnStateLeave() override {}
    void OnStateOverride() override {}
    void OnStateResume() override {}

    bool isLoading() const { return isLoading_; }

protected:
    GameStateBase() = default;
    void SetIsLoading(bool loading) { isLoading_ = loading; }

private:
    bool isLoading_ = false;
};

}  // namespace pw
