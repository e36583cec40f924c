/*
 * Runs components' delayed actions and routines in passes. An entry is cancelled by clearing its
 * owner and is erased only at the end of RunCalls or RunRoutines, so an action may add, cancel or
 * stop entries while a pass is under way.
 */
#include "engine/scene/routines/scheduler.h"

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/base/time.h"

namespace pw {

void Scheduler::AddCall(Component& owner, Action action, float delay, float interval, bool sure) {
    calls_.push_back({owner, std::move(action), Time::Now() + delay, interval, sure});
    if (sure) ++sureCalls_;
}

void Scheduler::CancelCalls(const Component& owner, const Action* action) {
    for (Call& call : calls_)
        if (call.owner.Get() == &owner && (!action || call.action == *action)) call.owner = nullptr;
}

bool Scheduler::HasCall(const Component& owner, const Action& action) const {
    return std::ranges::any_of(
        calls_, [&](const Call& call) { return call.owner.Get() == &owner && call.action == action; });
}

void Scheduler::HastenSureCalls(const std::function<bool(const Component&)>& picks) {
    if (sureCalls_ == 0) return;
    // By index, since a call may add others; those wait for their time.
    for (size_t i = 0, present = calls_.size(); i < present; ++i) {
        Call& call = calls_[i];
        if (!call.sure || !call.owner || (picks && !picks(*call.owner))) continue;
        // Cleared before the action runs, so that a nested pass cannot run it again. The action is
        // then moved out, since a call it adds may reallocate calls_.
        call.owner = nullptr;
        const Action action = std::move(call.action);
        Guarded("delayed call", action);
    }
}

Scheduler::Call* Scheduler::EarliestDueCall(size_t among) {
    const double now = Time::Now();
    Call* earliest = nullptr;
    for (size_t i = 0; i < among; ++i) {
        Call& call = calls_[i];
        // The strict comparison keeps the first of equals, so calls due at the same time run in
        // the order they were added.
        if (call.owner && Time::Reached(now, call.due) && (!earliest || call.due < earliest->due))
            earliest = &call;
    }
    return earliest;
}

void Scheduler::RunCalls() {
    // Calls added on the way wait for the next frame, so that a call without delay cannot loop.
    const size_t present = calls_.size();
    while (Call* call = EarliestDueCall(present)) {
        Action action;
        if (call->interval > 0) {
            action = call->action;
            // Counted from the due time and not from now, so that a late frame catches up: due at
            // 1.0 with an interval of 0.5, at time 2.2 it runs for 1.0, 1.5 and 2.0 and is next
            // due at 2.5.
            call->due += call->interval;
        } else {
            action = std::move(call->action);
            call->owner = nullptr;
        }
        Guarded("delayed call", action);
    }
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
    // Cancelling and hastening leave the count too high; here it becomes exact again.
    sureCalls_ = static_cast<size_t>(std::ranges::count_if(calls_, &Call::sure));
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    const RoutineId id{++lastRoutine_};
    routines_.push_back({owner, owner.shared_from_this(), id, std::move(routine)});
    // The first step runs within Start. It may start further routines, and a list keeps this
    // reference valid when they are added.
    Step(routines_.back(), false);
    return id;
}

void Scheduler::Stop(const Component& owner, RoutineId id) {
    for (Running& running : routines_)
        if (running.owner.Get() == &owner && (id == RoutineId::None || running.id == id))
            running.owner = nullptr;
}

void Scheduler::Step(Running& running, bool endOfFrame) {
    if (running.owner && !Guarded("routine", [&] { running.routine.Step(endOfFrame); }))
        running.owner = nullptr;
}

void Scheduler::RunRoutines(bool endOfFrame) {
    for (Running& running : routines_) Step(running, endOfFrame);
    routines_.remove_if([](const Running& running) { return !running.owner || running.routine.Done(); });
}

}  // namespace pw
