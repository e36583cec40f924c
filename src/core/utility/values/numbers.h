#pragma once

#include <cstdint>
#include <string>

// Small helpers over numbers.
namespace pw {
namespace Utils {

/// Maps the value from one range onto another, without clamping.
constexpr float RangeToRange(float value, float orignalMin, float orignalMax, float targetMin,
                             float targetMax) {
    return (value - orignalMin) * ((targetMax - targetMin) / (orignalMax - orignalMin)) + targetMin;
}

}  // namespace Utils

namespace BitUtils {

inline constexpr int kLowBits = 15;

/// Packs two numbers into one; `y` must be from 0 to 0x7FFF.
constexpr int GetInt32Mask(int x, int y) { return x << kLowBits | y; }

constexpr void PaseBit32Mask(int i, int& x, int& y) {
    x = i >> kLowBits;
    y = i & ((1 << kLowBits) - 1);
}

}  // namespace BitUtils

namespace Utility {

/// The physics steps that cover the time, and the time that the steps take.
int TimeToFrame(float time);
float FrameToTime(int frame);

/// 0 where `b` is.
constexpr float Divide(int64_t a, uint32_t b) {
    return b == 0 ? 0 : static_cast<float>(a) / static_cast<float>(b);
}

constexpr bool IsValidPlayer(uint64_t uid, int logicWorldId) { return logicWorldId > 0 && uid != 0; }
constexpr bool IsSamePlatform(int world1, int world2) { return world1 / 1000 == world2 / 1000; }

/// Empty outside 1 to 99.
std::string NumToRomamNum(int n);

}  // namespace Utility
}  // namespace pw
