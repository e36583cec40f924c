/*
 * Runs a component's hooks in order from creation to destruction, and hands its delayed calls and
 * routines to the run's Scheduler with the component as their owner. Refresh compares the flags
 * with the node's state and runs the hooks that are due; SetEnabled and RunDestroyHooks change a
 * flag first and then call it.
 */
#include "engine/scene/components/component.h"

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/scene/node.h"
#include "engine/scene/routines/scheduler.h"
#include "engine/scene/scene.h"

namespace pw {

Node& Component::GetNode() const {
    if (!node_) detail::ThrowDestroyed();
    return *node_;
}

Ref<Node> Component::Child(std::string_view path) const { return GetNode().Child(path); }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Destroy() { Scene::Current().RequestDestruction(*this); }

void Component::Refresh() {
    const auto active = [this] { return node_ && node_->ActiveInHierarchy() && !ending_; };
    // The flag is set before the hook runs, so an OnCreate that calls SetEnabled does not enter
    // itself again. While the node is inactive the exchange is not reached, and creation stays
    // due.
    if (active() && !std::exchange(created_, true)) Guarded("creation hook", [this] { OnCreate(); });
    // Asks active() afresh, since OnCreate may have changed the node or enabled_.
    if (running_ == (active() && enabled_)) return;
    running_ = !running_;
    if (running_) {
        if (!started_) Scene::Current().AwaitStart(*this);
        Guarded("enable hook", [this] { OnEnable(); });
    } else {
        Guarded("disable hook", [this] { OnDisable(); });
    }
}

void Component::RunDestroyHooks() {
    if (ending_) return;
    // Sure calls run while ending_ is still false. One of them may lead back here, hence the
    // second test as the flag is set.
    PerRun<Scheduler>().HastenSureCalls([this](const Component& owner) { return &owner == this; });
    if (std::exchange(ending_, true)) return;
    // With ending_ set this can only disable, so OnDisable comes before OnDestroy.
    Refresh();
    if (created_) Guarded("destruction hook", [this] { OnDestroy(); });
}

void Component::Schedule(Action action, float delay, float interval) {
    PerRun<Scheduler>().AddCall(*this, std::move(action), delay, interval);
}

void Component::CallLater(Action action, float seconds) { Schedule(std::move(action), seconds, 0); }

void Component::CallSurely(Action action, float seconds) {
    PerRun<Scheduler>().AddCall(*this, std::move(action), seconds, 0, true);
}

void Component::HastenSureCalls(const Node& root) {
    PerRun<Scheduler>().HastenSureCalls([&root](const Component& owner) {
        // The climb starts at the owner's own node, so components on root itself count too.
        for (const Node* node = owner.node_; node; node = node->Parent().Get())
            if (node == &root) return true;
        return false;
    });
}
void Component::CancelCalls(const Action& action) { PerRun<Scheduler>().CancelCalls(*this, &action); }
void Component::CancelCalls() { PerRun<Scheduler>().CancelCalls(*this, nullptr); }
bool Component::IsCallPending(const Action& action) const {
    return PerRun<Scheduler>().HasCall(*this, action);
}

RoutineId Component::StartRoutine(Routine routine) {
    return PerRun<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    // None means every routine to Stop, as StopRoutines uses it, so it must not get through from
    // here.
    if (id != RoutineId::None) PerRun<Scheduler>().Stop(*this, id);
}

void Component::StopRoutines() { PerRun<Scheduler>().Stop(*this, RoutineId::None); }

}  // namespace pw
