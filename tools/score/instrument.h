#pragma once

#include <string_view>
#include <vector>

namespace pw::score {

/// A sine at a multiple of the note's pitch, which dies away by itself.
struct Partial {
    double ratio, level, decaySeconds;
};

/// A timbre: partials, and a band of noise around the pitch, under one envelope.
struct Instrument {
    std::string_view name;
    double attackSeconds, releaseSeconds;
    std::vector<Partial> partials;
    double noiseLevel = 0, noiseDecaySeconds = 1;

    /// One note in mono, held for `seconds` while its pitch glides, and then released.
    std::vector<double> Play(double fromHertz, double toHertz, double seconds, unsigned noiseSeed) const;
};

const Instrument* FindInstrument(std::string_view name);

}  // namespace pw::score
