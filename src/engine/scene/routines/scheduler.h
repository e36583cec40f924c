#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/base/lifetime/callback.h"
#include "engine/scene/components/component.h"

namespace pw {

/// Keeps the delayed calls and routines of all components; see Component for their use.
class Scheduler {
public:
    void AddCall(Component& owner, Action action, float delay, float interval, bool sure = false);

    /// Cancels the owner's calls equal to `action`, or all of them when it is null.
    void CancelCalls(const Component& owner, const Action* action);
    bool HasCall(const Component& owner, const Action& action) const;

    /// Runs at once the pending sure calls of the owners that `picks` accepts, or of all owners.
    void HastenSureCalls(const std::function<bool(const Component&)>& picks = {});

    RoutineId Start(Component& owner, Routine routine);

    /// Stops one routine of the owner, or all of them for RoutineId::None.
    void Stop(const Component& owner, RoutineId id);

    void RunCalls();
    void RunRoutines(bool endOfFrame);

private:
    struct Call {
        Ref<Component> owner;  // none once cancelled
        Action action;
        double due;
        float interval;
        bool sure;
    };
    struct Running {
        Ref<Component> owner;  // none once stopped
        std::shared_ptr<Object> keepAlive;
        RoutineId id;
        Routine routine;
    };

    Call* EarliestDueCall(size_t among);
    static void Step(Running& running, bool endOfFrame);

    std::vector<Call> calls_;
    size_t sureCalls_ = 0;  // at least those pending, so that most destructions need not look
    std::list<Running> routines_;
    int lastRoutine_ = 0;
};

}  // namespace pw
