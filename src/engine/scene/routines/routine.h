#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace pw {

/// What a routine waits for; `co_await` one of the functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();
Wait Until(std::function<bool()> condition);

/// A coroutine that a component starts and the frame resumes. It may `co_await` a Wait or another
/// routine. Take its arguments by value: it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs on to the next wait if the present one is over, and passes on what the body throws.
    void Step(bool endOfFrame = false);
    bool Done() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
    /// Runs a nested routine, which the outer one's frame owns.
    struct Nested {
        Routine routine;
        promise_type& outer;

        bool await_ready() {
            routine.Step();
            return routine.Done();
        }
        void await_suspend(std::coroutine_handle<>) { outer.inner = &routine; }
        void await_resume() {
            outer.inner = nullptr;
            if (outer.error) std::rethrow_exception(std::exchange(outer.error, nullptr));
        }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait next);
    Nested await_transform(Routine routine) { return {std::move(routine), *this}; }

    bool WaitIsOver(bool endOfFrame) const;

    Wait wait;
    int64_t waitFrame = -1;
    Routine* inner = nullptr;
    std::exception_ptr error;
};

}  // namespace pw
