#pragma once

#include <cstdint>

namespace pw {

/// The run's clocks, in seconds. They move only between frames and steps. Main thread only.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;

/// Game time: scaled, and slowed rather than skipped when a frame is very long.
double Now();

/// The game time that this frame covers; inside a physics step, the step's length.
float Delta();

/// Real time since boot, whatever the scale. Simulated under the robot.
double RealNow();
float RealDelta();

float Scale();
void SetScale(float scale);

int64_t FrameCount();
int64_t PhysicsStepCount();

/// How far this frame lies between the last physics step and the next, from 0 to 1.
float PhysicsBlend();

/// Whether a moment has come, forgiving the rounding of a delay given as a float.
inline bool Reached(double now, double moment) { return now + 1e-5 >= moment; }

// The engine's side.
void BeginFrame(double realSeconds);
bool NextPhysicsStep();
bool InPhysicsStep();

}  // namespace Time

/// The device's date and time. Safe on any thread.
namespace WallClock {

int64_t UnixMillis();

/// From now on the clock starts at the given time and moves only with frames and Shift.
void Simulate(int64_t unixMillis);
bool IsSimulated();
void Shift(double seconds);

/// Back to the machine's clock.
void Reset();

}  // namespace WallClock
}  // namespace pw
