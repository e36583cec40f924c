#pragma once

#include <array>
#include <cstdint>

#include "gameplay/math/integer/scalars.h"

// Trigonometry in ten-thousandths. Each table is made on first use.
namespace pw {

/// Sine and cosine over a full turn.
namespace SinCosLookupTable {

inline constexpr int BITS = 12;
inline constexpr int COUNT = 1 << BITS;
inline constexpr int MASK = COUNT - 1;
inline constexpr int FACTOR = 10000;
inline constexpr int NOM_MUL = COUNT * FACTOR;

const std::array<int, COUNT>& sin_table();
const std::array<int, COUNT>& cos_table();

/// The entry for an angle of nom / den radians.
int getIndex(int64_t nom, int64_t den);

}  // namespace SinCosLookupTable

/// Arc cosine from -1 to 1.
namespace AcosLookupTable {

inline constexpr int COUNT = 1024;
inline constexpr int HALF_COUNT = COUNT / 2;

const std::array<int, COUNT + 1>& table();

}  // namespace AcosLookupTable

/// The angle of each point (x, y) of a square grid, at y * DIM + x.
namespace Atan2LookupTable {

inline constexpr int BITS = 7;
inline constexpr int BITS2 = 2 * BITS;
inline constexpr int COUNT = 1 << BITS2;
inline constexpr int MASK = COUNT - 1;
inline constexpr int DIM = IntMath::Sqrt(COUNT);

const std::array<int, COUNT>& table();

}  // namespace Atan2LookupTable
}  // namespace pw
