#include "ui/moves/timers.h"

#include "core/timing/timer_manager.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {

int AfterMillis(int millis, Action action) {
    return CTimerManager::Instance().AddTimer(millis, 1, [action = std::move(action)](int timer) {
        CancelTimer(timer);
        action();
    });
}

void CancelTimer(int timer) {
    if (CTimerManager* timers = CTimerManager::GetInstance()) timers->RemoveTimer(timer);
}

void SwitchBehindCurtain(Action doSwitch) {
    constexpr int kCoveredAfterMillis = 800;
    OpenForm(UIFormName::ChangeSenece);
    AfterMillis(kCoveredAfterMillis, std::move(doSwitch));
}

}  // namespace pw
