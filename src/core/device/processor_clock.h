#pragma once

namespace pw::Utility {

/// The first processor's clock in MHz, or 0 where the system does not tell.
int GetCpuCurrentClock();
int GetCpuMaxClock();
int GetCpuMinClock();

/// No device that the game runs on vibrates for it.
inline void VibrateHelper() {}

}  // namespace pw::Utility
