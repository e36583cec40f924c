/*
 * One-shot timers on the shared timer manager.
 */
#include "ui/moves/timers.h"

#include "core/timing/timer_manager.h"

namespace pw {

int AfterMillis(int millis, Action action) {
    return CTimerManager::Instance().AddTimer(millis, 1, [action = std::move(action)](int timer) {
        CancelTimer(timer);
        action();
    });
}

void CancelTimer(int timer) {
    // GetInstance may give null, which during shut-down means there is nothing to stop.
    if (CTimerManager* timers = CTimerManager::GetInstance()) timers->RemoveTimer(timer);
}

}  // namespace pw
