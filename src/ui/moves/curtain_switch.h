#pragma once

#include "engine/base/lifetime/callback.h"

namespace pw {

/// Draws the curtain and runs the switch while it covers the screen. The switch outlives the screen that
/// asked for it.
void SwitchBehindCurtain(Action doSwitch);

}  // namespace pw
