/*
 * Turns the share of time gone by into the share of change to show. The power, sine and back
 * curves are written as starts only, and Out and InOut mirror them into the other shapes, while
 * spring and bounce stand alone. ApplyEase settles both ends before it picks a curve, so a curve
 * need not meet them exactly.
 */
#include "engine/tween/curves/ease.h"

#include <cmath>
#include <numbers>

namespace pw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }

// Dips to about -0.1 near t = 0.42 before it rises.
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Spring(float t) {
    constexpr float kPeriod = 0.3f, kHalvings = 10;
    // At t = 1 this would still be about 0.0005 past the goal.
    return 1 - std::exp2(-kHalvings * t) * std::cos(2 * kPi * t / kPeriod);
}

/// A fall and three bounces, each half as long as the one before, all under the same gravity.
float Bounce(float t) {
    constexpr float kLengthInFalls = 2.75f;
    float time = t * kLengthInFalls;
    if (time < 1) return time * time;
    time -= 1;
    // For t = 0.8, time is 1.2 after the fall, then 0.2 into the bounce of span 0.5: 1 - 0.2 * 0.3
    // = 0.94.
    float span = 1;
    for (; time > span && span > 0.25f; span /= 2) time -= span;
    return 1 - time * (span - time);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Spring(t);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace pw
