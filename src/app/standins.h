#pragma once

#include "engine/settings.h"

namespace pw {

class StandinSdk;

namespace Settings {
/// Has the SDK answer that the money features are not shown.
inline constexpr Setting kNoCashMode{"no-cash-mode", "", "", "play without the cash balance"};
}  // namespace Settings

/// This run's stand-ins for the Java side and the cash-out server.
namespace Standins {

/// Starts the SDK, and the server unless another is set, for the rest of the run. Call it on a booted
/// engine, before the first scene. Throws when one cannot start.
void Start();

StandinSdk& Sdk();

}  // namespace Standins
}  // namespace pw
