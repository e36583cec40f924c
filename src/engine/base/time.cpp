/*
 * Advances game and real time once a frame and cuts the game time into fixed physics steps.
 * BeginFrame moves the clocks, then NextPhysicsStep is called until it returns false; meanwhile
 * Now and Delta answer for the step. The wall clock is separate and atomic, and follows the frames
 * only while simulated.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/base/lifetime/per_run.h"

namespace pw {
namespace {

constexpr double kStep = 0.02;
static_assert(static_cast<float>(kStep) == Time::kPhysicsStep);

// The cap on catching up after a stall.
constexpr double kLongestFrame = 1.0 / 3;

// Sums of frame lengths such as 1/60 fall a hair short of the step that they equal.
constexpr double kRounding = 1e-9;

struct Clocks {
    double now = 0, realNow = 0;
    float delta = 0, realDelta = 0, scale = 1;
    int64_t frames = 0, steps = 0;
    bool inStep = false;
};

std::atomic<bool> simulated;
std::atomic<int64_t> offsetNanos;

}  // namespace

double Time::Now() {
    const Clocks& clocks = PerRun<Clocks>();
    // The step counter has already moved, so the third step sees 0.06 whatever the frame's time.
    return clocks.inStep ? clocks.steps * kStep : clocks.now;
}

float Time::Delta() { return InPhysicsStep() ? kPhysicsStep : PerRun<Clocks>().delta; }
double Time::RealNow() { return PerRun<Clocks>().realNow; }
float Time::RealDelta() { return PerRun<Clocks>().realDelta; }
float Time::Scale() { return PerRun<Clocks>().scale; }
void Time::SetScale(float scale) { PerRun<Clocks>().scale = std::max(scale, 0.f); }
int64_t Time::FrameCount() { return PerRun<Clocks>().frames; }
int64_t Time::PhysicsStepCount() { return PerRun<Clocks>().steps; }
bool Time::InPhysicsStep() { return PerRun<Clocks>().inStep; }

float Time::PhysicsBlend() {
    const Clocks& clocks = PerRun<Clocks>();
    // The clamp matters because kRounding can let a step run a hair ahead of `now`.
    return static_cast<float>(std::clamp(clocks.now / kStep - clocks.steps, 0.0, 1.0));
}

void Time::BeginFrame(double realSeconds) {
    Clocks& clocks = PerRun<Clocks>();
    // The cap comes before the scale: a stall of 0.5 s at scale 2 moves the game by 2/3 s.
    const double gameSeconds = std::min(realSeconds, kLongestFrame) * clocks.scale;
    clocks.now += gameSeconds;
    clocks.delta = static_cast<float>(gameSeconds);
    clocks.realNow += realSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    ++clocks.frames;
    if (simulated) WallClock::Shift(realSeconds);
}

bool Time::NextPhysicsStep() {
    Clocks& clocks = PerRun<Clocks>();
    // At 0.05 s two steps fit and the third, due at 0.06, does not, which leaves a blend of 0.5.
    // The false answer also ends step mode.
    clocks.inStep = (clocks.steps + 1) * kStep <= clocks.now + kRounding;
    if (clocks.inStep) ++clocks.steps;
    return clocks.inStep;
}

namespace WallClock {
namespace {

std::atomic<int64_t> simulatedStart;

int64_t MachineMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t UnixMillis() {
    // The offset counts on the machine's clock as well, so Shift works without simulation.
    return (simulated ? simulatedStart.load() : MachineMillis()) + std::llround(offsetNanos / 1e6);
}

void Simulate(int64_t unixMillis) {
    simulatedStart = unixMillis;
    offsetNanos = 0;
    // Set last, so that a thread which sees the flag also finds the new start.
    simulated = true;
}

bool IsSimulated() { return simulated; }
void Shift(double seconds) { offsetNanos += std::llround(seconds * 1e9); }

void Reset() {
    simulated = false;
    offsetNanos = 0;
}

}  // namespace WallClock
}  // namespace pw
