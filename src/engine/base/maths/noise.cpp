/*
 * Blends slopes fixed at the four whole-number corners around a point. The slopes come from a hash
 * of the corner alone, so neighbouring cells agree along their shared edge and no table is stored.
 */
#include "engine/base/maths/noise.h"

#include <cmath>
#include <cstdint>

namespace pw {
namespace {

constexpr float kDiagonal = 0.70710678f;
constexpr float kPeriod = 65536;

struct Slope {
    float x, y;
};

Slope SlopeAt(int column, int row) {
    constexpr Slope kSlopes[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                 {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
    // The 16-bit casts wrap -1 to 65535, which makes the pattern repeat every kPeriod without a
    // seam.
    uint32_t hash = uint32_t(uint16_t(column)) << 16 | uint16_t(row);
    hash = (hash ^ hash >> 16) * 0x7FEB352Du;
    hash = (hash ^ hash >> 15) * 0x846CA68Bu;
    return kSlopes[hash >> 29];
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float left = std::floor(x), bottom = std::floor(y), u = x - left, v = y - bottom;
    // The remainder keeps huge coordinates within what an int can hold.
    const int column = int(std::fmod(left, kPeriod)), row = int(std::fmod(bottom, kPeriod));
    const auto corner = [&](int right, int up) {
        const Slope slope = SlopeAt(column + right, row + up);
        return slope.x * (u - right) + slope.y * (v - up);
    };
    const float below = std::lerp(corner(0, 0), corner(1, 0), Fade(u));
    const float above = std::lerp(corner(0, 1), corner(1, 1), Fade(u));
    // The blend reaches at most about 0.7071 either way, which this factor turns into 0.5.
    return 0.5f + kDiagonal * std::lerp(below, above, Fade(v));
}

}  // namespace pw
