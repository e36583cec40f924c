/*
 * Runs coroutines one wait at a time: awaiting a Wait stores it with the current frame count, and
 * Step resumes the body once that wait is over. While a nested routine is unfinished, Step drives
 * it instead of the outer body. What it throws is held in the outer promise and rethrown inside
 * the outer body, which may catch it.
 */
#include "engine/scene/routines/routine.h"

#include "engine/base/time.h"

namespace pw {

Wait NextFrame() { return {}; }
Wait Seconds(float seconds) { return {Wait::Kind::GameTime, Time::Now() + seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::RealNow() + seconds}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    waitFrame = Time::FrameCount();
    return {};
}

bool Routine::promise_type::WaitIsOver(bool endOfFrame) const {
    if (wait.kind == Wait::Kind::EndOfFrame) return endOfFrame;
    // Other waits cannot end in the frame they began, even Seconds(0) or a condition that already
    // holds.
    if (endOfFrame || waitFrame == Time::FrameCount()) return false;
    switch (wait.kind) {
        case Wait::Kind::GameTime: return Time::Reached(Time::Now(), wait.until);
        case Wait::Kind::RealTime: return Time::Reached(Time::RealNow(), wait.until);
        case Wait::Kind::Condition: return wait.condition();
        default: return true;
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine goes to other, whose destructor destroys it.
    std::swap(handle_, other.handle_);
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Done() const { return !handle_ || handle_.done(); }

void Routine::Step(bool endOfFrame) {
    if (Done()) return;
    promise_type& promise = handle_.promise();
    if (promise.inner) {
        try {
            promise.inner->Step(endOfFrame);
            if (!promise.inner->Done()) return;
        } catch (...) {
            promise.error = std::current_exception();
        }
    } else if (!promise.WaitIsOver(endOfFrame)) {
        return;
    }
    handle_.resume();
    // Holds what the body left uncaught; clearing it passes it on once.
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
}

}  // namespace pw
