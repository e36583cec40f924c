/*
 * Synthesises single notes from a table of timbres. FindInstrument picks a row, and its Play adds
 * up decaying sines and filtered noise sample by sample under an attack and release envelope. The
 * same arguments give the same samples, as the noise depends on its seed alone.
 */
#include "instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "sound.h"

namespace pw::score {
namespace {

using std::numbers::pi;

// Partials from here up are left out, well below half the sample rate, where they would fold back
// as false tones. A bell at 3000 Hz loses its 5.4 partial, which would be at 16200 Hz.
constexpr double kHighestHertz = 14000;

// Rows that end after their partials have a noise level of 0 and so play no noise.
const Instrument kInstruments[] = {
    {"marimba", 0.003, 0.30, {{1, 1, 0.28}, {4, 0.22, 0.06}, {9.9, 0.04, 0.02}}},
    {"bell", 0.003, 0.50, {{1, 1, 0.45}, {2, 0.25, 0.25}, {3.01, 0.08, 0.12}, {5.4, 0.03, 0.05}}},
    {"harp", 0.005, 0.45, {{1, 1, 0.7}, {2, 0.4, 0.35}, {3, 0.16, 0.18}, {4, 0.07, 0.1}, {5, 0.03, 0.06}}},
    {"flute", 0.045, 0.16, {{1, 1, 3}, {2, 0.18, 2}, {3, 0.06, 1}}, 0.03, 0.2},
    {"pad", 0.6, 1.0, {{0.9985, 0.35, 9}, {1, 0.6, 9}, {1.0017, 0.3, 9}, {2.002, 0.16, 6}, {2.997, 0.05, 4}}},
    {"bass", 0.012, 0.14, {{1, 1, 1.1}, {2, 0.45, 0.5}, {3, 0.14, 0.25}}},
    {"drum", 0.004, 0.08, {{1, 1, 0.09}, {2, 0.4, 0.05}, {3, 0.15, 0.03}}},
    {"wood", 0.001, 0.05, {{1, 1, 0.025}, {2.6, 0.3, 0.01}}, 0.3, 0.005},
    {"shaker", 0.012, 0.05, {}, 1, 0.035},
    {"wind", 0.12, 0.2, {}, 1, 0.6},
};

/// White noise through a state-variable band-pass whose centre may move.
class BandOfNoise {
public:
    explicit BandOfNoise(unsigned seed) : random_(seed + 1) {}

    double Next(double hertz) {
        constexpr double kDamping = 0.5, kHighestStable = kSampleRate / 6.0;
        // The cap holds the tuning at 2 * sin(pi / 6) = 1 at most; the filter would run away at
        // much higher values.
        const double tuning = 2 * std::sin(pi * std::min(hertz, kHighestStable) / kSampleRate);
        const double white = 2.0 * random_() / std::mt19937::max() - 1;
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - kDamping * band_);
        return band_;
    }

private:
    std::mt19937 random_;
    double low_ = 0, band_ = 0;
};

// Rises along half a cosine from 0 through 0.5 at the middle to 1, and stays there, so that levels
// change without a click.
double Ramp(double fraction) { return fraction >= 1 ? 1 : 0.5 - 0.5 * std::cos(pi * fraction); }

}  // namespace

std::vector<double> Instrument::Play(double fromHertz, double toHertz, double seconds,
                                     unsigned noiseSeed) const {
    const double end = seconds + releaseSeconds;
    std::vector<double> samples(FramesIn(end));
    BandOfNoise noise(noiseSeed);
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Glides by equal ratios in equal times: from 220 to 880 Hz, half the time reaches 440.
        // The release stays on the last pitch.
        const double hertz = fromHertz * std::pow(toHertz / fromHertz, std::min(time / seconds, 1.0));
        double sum =
            noiseLevel > 0 ? noiseLevel * std::exp(-time / noiseDecaySeconds) * noise.Next(hertz) : 0;
        for (const auto& [ratio, level, decaySeconds] : partials)
            if (hertz * ratio < kHighestHertz)
                sum += level * std::exp(-time / decaySeconds) * std::sin(phase * ratio);
        // The ramps multiply, so a note shorter than its attack starts to fade while it is still
        // rising.
        samples[i] = sum * Ramp(time / attackSeconds) * Ramp((end - time) / releaseSeconds);
        // Adding up the phase keeps the wave unbroken while the pitch moves; computing it from the
        // time would make it jump.
        phase += 2 * pi * hertz / kSampleRate;
    }
    return samples;
}

// The pointer leads into the static table and stays valid; an unknown name gives null.
const Instrument* FindInstrument(std::string_view name) {
    for (const Instrument& instrument : kInstruments)
        if (instrument.name == name) return &instrument;
    return nullptr;
}

}  // namespace pw::score
