/*
 * Wraps an action in a small routine, wraps that in `DoRoutine`, which frees the name afterwards,
 * and hands the result to `RunRoutine`. There the name is reserved with `None` before the routine
 * starts, and gets the real id once `StartRoutine` returns. Both steps look at the dictionary
 * again, because the routine's own code may change it in between.
 */
#include "core/routines/named_routines.h"

#include "engine/base/faults.h"

namespace pw {
namespace {

// The actions are guarded, so that one that throws does not keep its name for ever.

Routine WaitThenDo(Action action, float seconds) {
    co_await Seconds(seconds);
    Guarded("delayed action", action);
}

Routine Repeat(Action action, int times, float interval) {
    // With `times` 2 and `interval` 5 the action runs at 0 and 5, and the loop ends at 10. A
    // negative count never reaches 0, but an action that throws ends the loop at once.
    while (times != 0 && Guarded("repeated action", action)) {
        if (times > 0) --times;
        co_await Seconds(interval);
    }
}

}  // namespace

PW_COMPONENT(StartRoutineTool);

void StartRoutineTool::WaitToDo(Action delegateEvent, float time, const std::string& methodName) {
    RunRoutine(DoRoutine(WaitThenDo(std::move(delegateEvent), time), methodName), methodName);
}

void StartRoutineTool::RepeatDo(Action delegateEvent, int times, float interval,
                                const std::string& methodName) {
    RunRoutine(DoRoutine(Repeat(std::move(delegateEvent), times, interval), methodName), methodName);
}

void StartRoutineTool::RunRoutine(Routine routine, const std::string& methodName) {
    if (methodName.empty()) return void(StartRoutine(std::move(routine)));
    if (!DispatcherDic.try_emplace(methodName, RoutineId::None).second) return;
    const RoutineId id = StartRoutine(std::move(routine));

    // The first step has run by now, and may have ended or stopped the routine.
    const auto named = DispatcherDic.find(methodName);
    // A missing entry means that the name was freed during the first step; another id means that
    // it was also taken again. The later owner keeps the name, and this routine is stopped.
    if (named != DispatcherDic.end() && named->second == RoutineId::None)
        named->second = id;
    else
        StopRoutine(id);
}

Routine StartRoutineTool::DoRoutine(Routine routine, std::string methodName) {
    co_await std::move(routine);
    OnDelegateEventFinish(methodName);
}

void StartRoutineTool::StopRunningRoutine(const std::string& methodName) {
    const auto named = DispatcherDic.extract(methodName);
    // `None` means that the routine is still in its first step and has no id here. Removing the
    // entry is enough: `RunRoutine` then stops it.
    if (named && named.mapped() != RoutineId::None) StopRoutine(named.mapped());
}

void StartRoutineTool::ClearAllRoutine() {
    StopRoutines();
    DispatcherDic.clear();
}

}  // namespace pw
