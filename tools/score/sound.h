#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace pw::score {

inline constexpr int kSampleRate = 44100;

/// A left and a right sample; full scale is 1.
using Frame = std::array<double, 2>;
using Sound = std::vector<Frame>;

inline size_t FramesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

/// Writes 16-bit stereo. Throws when the file cannot be written.
void WriteWav(const Sound& sound, const std::filesystem::path& file);

}  // namespace pw::score
