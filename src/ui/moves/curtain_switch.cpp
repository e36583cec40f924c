/*
 * Opens the covering form and leaves the switch to the timer manager, 800 milliseconds later.
 */
#include "ui/moves/curtain_switch.h"

#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/timers.h"

namespace pw {

void SwitchBehindCurtain(Action doSwitch) {
    constexpr int kCoveredAfterMillis = 800;
    OpenForm(UIFormName::ChangeSenece);
    AfterMillis(kCoveredAfterMillis, std::move(doSwitch));
}

}  // namespace pw
