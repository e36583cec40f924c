#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "core/mono_singleton.h"

namespace pw {

/// Runs the engine's routines, in game time, under names. A start under a name that is taken is dropped;
/// the empty name is never taken.
class StartRoutineTool final : public SingletonMono<StartRoutineTool> {
public:
    template <class T>
    using ActionOf = std::type_identity_t<Callback<void(T)>>;

    void WaitToDo(Action delegateEvent, float time, const std::string& methodName = "");

    /// Runs the action at once and then after each interval; without end if `times` is negative. The name
    /// is free again one interval after the last run.
    void RepeatDo(Action delegateEvent, int times, float interval, const std::string& methodName = "");

    template <class T>
    void WaitToDo(ActionOf<T> delegateEvent, float time, T parm1, const std::string& methodName) {
        WaitToDo([=] { delegateEvent(parm1); }, time, methodName);
    }
    template <class T>
    void RepeatDo(ActionOf<T> delegateEvent, int times, float interval, T parm1,
                  const std::string& methodName) {
        RepeatDo([=] { delegateEvent(parm1); }, times, interval, methodName);
    }

    /// The name stays taken after the routine has ended, unless that came from `DoRoutine`.
    void RunRoutine(Routine routine, const std::string& methodName = "");

    /// The routine, followed by freeing the name.
    Routine DoRoutine(Routine routine, std::string methodName);

    /// Frees the name, and lets its routine run on.
    void OnDelegateEventFinish(const std::string& methodName) { DispatcherDic.erase(methodName); }

    void StopRunningRoutine(const std::string& methodName);
    void ClearAllRoutine();

private:
    std::map<std::string, RoutineId> DispatcherDic;  // `None` during a routine's first step
};

}  // namespace pw
