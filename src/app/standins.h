#pragma once

namespace pw {

class StandinSdk;

/// This run's stand-ins for the Java side and the cash-out server.
namespace Standins {

/// Starts the SDK, and the server unless another is set, for the rest of the run. Call it on a booted
/// engine, before the first scene. Throws when one cannot start.
void Start();

StandinSdk& Sdk();

}  // namespace Standins
}  // namespace pw
