/*
 * Measures loudness by filtering each side, adding up the squares of both, and finding the window
 * with the most power.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>

namespace pw::score {
namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double Next(double input) {
        const double output = b0 * input + z1;
        z1 = b1 * input - a1 * output + z2;
        z2 = b2 * input - a2 * output;
        return output;
    }
};

static_assert(kSampleRate == 44100, "the filters are tuned to this rate");
constexpr Biquad kHighShelf = {1.530841, -2.650980, 1.169079, -1.663655, 0.712595};
constexpr Biquad kHighPass = {1, -2, 1, -1.989170, 0.989199};
constexpr double kMomentSeconds = 0.4;
constexpr double kGainAtOneKilohertz = 0.691;

}  // namespace

double LoudestMoment(const Sound& sound) {
    std::vector<double> power(sound.size());
    for (const int side : {0, 1}) {
        // Fresh copies for each side, since a filter carries its past in z1 and z2.
        Biquad shelf = kHighShelf, pass = kHighPass;
        for (size_t i = 0; i < sound.size(); ++i)
            power[i] += std::pow(pass.Next(shelf.Next(sound[i][side])), 2);
    }

    const size_t window = FramesIn(kMomentSeconds);
    double sum = 0, most = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        // A running sum: each step adds the newest frame and drops the one that leaves the window
        // of 17640 frames. A shorter sound is still divided by the whole window, and silence gives
        // minus infinity.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        most = std::max(most, sum);
    }
    return 10 * std::log10(most / window) - kGainAtOneKilohertz;
}

}  // namespace pw::score
