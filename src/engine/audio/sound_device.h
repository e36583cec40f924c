#pragma once

#include <array>
#include <memory>

#include "engine/audio/voice.h"

struct Mix_Chunk;

namespace pw {

/// The machine's loudspeaker, which follows what the voices say.
class SoundDevice {
public:
    /// Null where there is no device.
    static std::unique_ptr<SoundDevice> Open();

    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Brings the voice's channel up to date. A voice that is over must be followed one last time.
    void Follow(Voice& voice);

private:
    static constexpr int kChannels = 32;

    SoundDevice() = default;

    void Start(Voice& voice);
    void Release(Voice& voice);
    Mix_Chunk* ChunkOf(const AudioClip& clip);

    AudioClip::Format format_;  // that the device plays
    std::array<bool, kChannels> taken_{};
};

}  // namespace pw
