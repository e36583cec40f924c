#pragma once

#include "engine/base/lifetime/callback.h"

namespace pw {

/// Runs the action once on the timer manager, also when the screen that asked has closed by then.
/// Gives the timer's sequence number.
int AfterMillis(int millis, Action action);

/// Stops a timer; harmless for 0, for one that has fired, and during shut-down.
void CancelTimer(int timer);

}  // namespace pw
