#pragma once

#include <cstdint>

/// The run's random numbers: the same seed gives the same sequence everywhere. Main thread only.
namespace pw::Random {

void Seed(uint64_t seed);

uint32_t Bits();

/// In [0, 1).
float Unit();

/// From `min` up to but not including `end`; `min` when the range is empty.
int Int(int min, int end);

float Float(float min, float max);

}  // namespace pw::Random
