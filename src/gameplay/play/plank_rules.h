#pragma once

namespace pw {

inline constexpr float spawnSpeed = 0.02f;  // the plank's growth in one physics step
inline constexpr float kTilesPerLength = 10;

/// The plank under a held finger: it grows for two seconds, shrinks back to nothing, and starts again.
/// Only whole steps are kept, so that equal holds give exactly equal planks.
struct PlankGrowth {
    int steps = 0;

    /// The plank's local Z scale.
    float length() const;

    /// How often the road's texture is laid along it.
    float rodKuai() const;
};

/// The steps of growth that a hold of this duration is worth, wherever it fell between physics steps.
int StepsOfHold(double seconds);

/// The shortest hold that grows a plank of this length.
double HoldFor(float length);

/// The length that a released plank ends with: no more than `far`, which reaches the mountain after the next
/// (0 where there is none), and pulled in when it just misses `ideal`.
float CorrectedLength(float length, float ideal, float far = 0);

}  // namespace pw
