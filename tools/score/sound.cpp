/*
 * Builds a whole WAV file in memory, header first, and writes it in one go.
 */
#include "sound.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace pw::score {

void WriteWav(const Sound& sound, const std::filesystem::path& file) {
    constexpr int kChannels = 2, kSampleBytes = 2, kFrameBytes = kChannels * kSampleBytes;
    // The 36 bytes are what follows the RIFF size field up to the samples: 4 + 24 + 8.
    constexpr int kHeaderRest = 36, kFormatBytes = 16, kPlainSamples = 1;

    std::string bytes;
    // Puts the lowest byte first, as WAV requires: 44100 becomes 44 AC 00 00 in hex.
    const auto put = [&bytes](uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    bytes += "RIFF";
    put(kHeaderRest + sound.size() * kFrameBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPlainSamples, 2);
    put(kChannels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(8 * kSampleBytes, 2);
    bytes += "data";
    put(sound.size() * kFrameBytes, 4);
    // Only the low two bytes are kept, so samples must lie within -1 to 1.
    for (const Frame& frame : sound)
        for (const double sample : frame) put(std::lround(sample * INT16_MAX), kSampleBytes);

    // The flush brings out a failed write before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace pw::score
