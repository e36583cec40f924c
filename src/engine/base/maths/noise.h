#pragma once

namespace pw {

/// Smooth gradient noise from 0 to 1, with about one hill to a unit. It is 0.5 at whole coordinates,
/// and the same on every run.
float PerlinNoise(float x, float y);

}  // namespace pw
