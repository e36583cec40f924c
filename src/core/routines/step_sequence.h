#pragma once

#include <any>
#include <coroutine>
#include <memory>

namespace pw {

/// A coroutine that runs one step at a time, and may `co_yield` anything between steps: `{}`, a wait
/// marker or another sequence. Copies are one sequence. Take its arguments by value: it outlives the call.
class [[nodiscard]] StepSequence {
public:
    struct promise_type {
        StepSequence get_return_object() { return StepSequence(*this); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always yield_value(std::any value) {
            yielded = std::move(value);
            return {};
        }

        std::any yielded;
    };

    /// Runs to the next yield, and passes on what the step throws. False once the sequence has ended.
    bool Step() {
        const Handle handle = Handle::from_promise(*promise_);
        if (!handle.done()) handle.resume();
        return !handle.done();
    }

    /// What the last step yielded.
    const std::any& Current() const { return promise_->yielded; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit StepSequence(promise_type& promise)
        : promise_(&promise, [](promise_type* owned) { Handle::from_promise(*owned).destroy(); }) {}

    std::shared_ptr<promise_type> promise_;
};

}  // namespace pw
