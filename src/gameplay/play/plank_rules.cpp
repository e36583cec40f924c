#include "gameplay/play/plank_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"

namespace pw {
namespace {

constexpr double kSecondsToFullLength = 2;
// The whole steps nearest to that time.
constexpr int kStepsToFullLength = static_cast<int>(kSecondsToFullLength / Time::kPhysicsStep + 0.5);

constexpr float kLandingSlack = 0.17f;  // a plank this far from the ideal still lands
constexpr float kNearMiss = 0.3f;
constexpr float kPull = 0.35f;  // the share of its error that a near miss is forgiven

}  // namespace

float PlankGrowth::length() const {
    const int inCycle = steps % (2 * kStepsToFullLength);
    return spawnSpeed * static_cast<float>(kStepsToFullLength - std::abs(kStepsToFullLength - inCycle));
}

float PlankGrowth::rodKuai() const { return length() * kTilesPerLength; }

int StepsOfHold(double seconds) {
    // A hold of exactly half a step must not round by the noise in the clock.
    constexpr double kNoise = 1e-3;
    return static_cast<int>(std::lround(seconds / Time::kPhysicsStep + kNoise));
}

double HoldFor(float length) { return std::round(length / spawnSpeed) * Time::kPhysicsStep; }

float CorrectedLength(float length, float ideal, float far) {
    if (far != 0 && length >= far) return far;
    const float shortBy = ideal - length;
    if (std::abs(shortBy) <= kLandingSlack || std::abs(shortBy) >= kNearMiss) return length;
    return std::clamp(length + kPull * shortBy, ideal - kLandingSlack, ideal + kLandingSlack);
}

}  // namespace pw
