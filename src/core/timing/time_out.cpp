/*
 * Delayed tasks run as routines on a component, which compare game time with a due time once a
 * frame.
 */
#include "core/timing/time_out.h"

#include "core/log.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace pw {
namespace {

Routine DoTask(Ref<Node> node, double due, Timer::Task task) {
    do {
        // Comes before the first test, so even a delay of 0 never runs the task inside `Schedule`.
        co_await NextFrame();
        if (!node->ActiveInHierarchy()) co_return;
    } while (Time::Now() < due);
    task();
}

}  // namespace

void Timer::Schedule(Component& behaviour, float delay, Task task) {
    behaviour.StartRoutine(DoTask(behaviour.GetNode(), Time::Now() + delay, std::move(task)));
}

void TimeOutDealwith::TimeDealWith(Component& behaviour, Action callBack, int timeOutNamber) {
    CallBack = std::move(callBack);
    // 2999 gives 2 seconds, and 999 gives 0, which means the next frame.
    const int wholeSeconds = timeOutNamber / 1000;
    // The copy carries its own `CallBack`, so a later `TimeDealWith` does not change this one.
    Timer::Schedule(behaviour, static_cast<float>(wholeSeconds), [copy = *this] { copy.TimeFinish(); });
}

void TimeOutDealwith::TimeFinish() const {
    if (CallBack) CallBack();
    Log::Error("超时了====");
}

}  // namespace pw
