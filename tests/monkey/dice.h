#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace pw {

/// Seeded choices of a test's own, which leave the game's random numbers alone.
class Dice {
public:
    explicit Dice(uint64_t seed) : engine_(seed) {}

    int Below(int end) { return static_cast<int>(engine_() % static_cast<uint64_t>(end)); }
    bool OneIn(int count) { return Below(count) == 0; }

    float Between(float min, float max) {
        constexpr int kSteps = 1 << 20;
        return min + (max - min) * static_cast<float>(Below(kSteps)) / kSteps;
    }

    template <class List>
    auto Pick(const List& list) {
        return list[Below(static_cast<int>(std::size(list)))];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace pw
