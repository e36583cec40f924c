#pragma once

#include <string>
#include <vector>

/// The run's sound as a whole. Sources behave the same with and without a device.
namespace pw::Audio {

/// Makes the rest of this run audible; false where there is no device. Only a run with a window asks.
bool OpenDevice();

/// A start of a clip, with the settings that its source had at the end of that frame.
struct Played {
    std::string clip;
    float volume = 1;
    bool loop = false;

    bool operator==(const Played&) const = default;
};

/// The latest clips started since last asked, oldest first; for tests.
std::vector<Played> TakePlayed();

}  // namespace pw::Audio
