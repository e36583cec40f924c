/*
 * Steps one 64-bit state per draw and derives the other forms from Bits, so each Unit, Float or
 * non-empty Int uses up exactly one draw.
 */
#include "engine/base/maths/random.h"

#include "engine/base/lifetime/per_run.h"

namespace pw::Random {
namespace {

RunValue<uint64_t> state;

}  // namespace

void Seed(uint64_t seed) { *state = seed; }

// SplitMix64.
uint32_t Bits() {
    uint64_t z = *state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

// A float holds 24 bits exactly, so the result cannot round up to 1.
float Unit() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }

int Int(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{end} - min);
    // Scales by the high half of the product: a draw of 0x80000000 with span 10 gives 5.
    return static_cast<int>(min + static_cast<int64_t>(Bits() * span >> 32));
}

float Float(float min, float max) { return min + (max - min) * Unit(); }

}  // namespace pw::Random
