/*
 * Holds a bounded grid of floats and fills it with layered noise. The constructor fixes the size,
 * and FillWithNoise overwrites each cell, so it can be repeated with another origin.
 */
#include "gameplay/scenery/sky/cloud_field.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/maths/noise.h"

namespace pw {

CloudField::CloudField(int width, int height) : width_(width), height_(height) {
    // The sides are checked first, so the int product is at most 2048 x 2048 and cannot overflow.
    if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide ||
        width * height > kMostCells)
        throw std::invalid_argument(
            fmt::format("a layer of clouds cannot have {} x {} cells", width, height));
    cells_.resize(size_t(width) * height);
}

void CloudField::FillWithNoise(Vec2 origin, float frequency) {
    constexpr float kLowering = 0.3f;
    for (int row = 0; row < height_; ++row)
        for (int column = 0; column < width_; ++column) {
            const Vec2 at = (Vec2(column, row) + origin) / Vec2(width_, height_) * frequency;
            float sum = -kLowering;
            // Doubling the frequency halves the weight: 1, 0.5, 0.25 and 0.125, so fine detail
            // only roughens the large hills.
            for (const float octave : {1.f, 2.f, 4.f, 8.f})
                sum += PerlinNoise(at.x * octave, at.y * octave) / octave;
            (*this)(column, row) = sum;
        }
}

}  // namespace pw
