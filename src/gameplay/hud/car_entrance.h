#pragma once

#include "engine/tween/tween.h"

// How the car comes onto the mountain that it stands on. Each does nothing before a level is built.
namespace pw {

/// Swaps the car, if there is one, for a new one of the chosen kind.
void ReplaceCar();

/// Shows the car a little way back along the road that leads to its mountain.
void LineCarUp();

/// Drives the car onto its mountain after a wait. It counts as moving from now until it is there.
Tween DriveCarIn(float waitSeconds);

}  // namespace pw
