#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_device.h"

namespace pw {

/// Keeps the run's voices moving on real time, and hands them to the device once a frame.
class Mixer {
public:
    bool OpenDevice();
    std::shared_ptr<Voice> Start(const AudioClip& clip, float volume, bool loop);
    void RunFrame();
    std::vector<Audio::Played> TakePlayed();

private:
    void Follow();

    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<Audio::Played> played_;
    std::unique_ptr<SoundDevice> device_;
};

}  // namespace pw
