#pragma once

#include <vector>

#include "engine/base/maths/math.h"

namespace pw {

/// A number for each cell of a layer of clouds: the greater, the thicker the cloud.
class CloudField {
public:
    static constexpr int kLongestSide = 2048;
    static constexpr int kMostCells = 500'000;

    /// All zero. Throws when a side is under 1, or there are too many cells.
    CloudField(int width, int height);

    float& operator()(int column, int row) { return cells_[size_t(row) * width_ + column]; }
    float operator()(int column, int row) const { return cells_[size_t(row) * width_ + column]; }

    /// Four octaves of noise, the first with `frequency` hills across the field. `origin` is in cells.
    void FillWithNoise(Vec2 origin, float frequency);

private:
    int width_, height_;
    std::vector<float> cells_;
};

/// What a component of the clouds' child "Shadow" is told. Each asks it to read its parent again.
class CloudListener {
public:
    virtual void SetNoise() = 0;
    virtual void SetSpeed() = 0;
    virtual void SetDistance() = 0;
    virtual void ChangeShadow_transparency() = 0;

protected:
    ~CloudListener() = default;
};

}  // namespace pw
