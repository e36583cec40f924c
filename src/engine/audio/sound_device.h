#pragma once

#include <array>
#include <memory>

#include "engine/audio/voice.h"

struct Mix_Chunk;
struct _Mix_Music;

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

    static constexpr int kChannels = 32;
    /// The channel of a voice that is streamed from its file. There is one such stream.
    static constexpr int kStream = kChannels;

private:
    struct FreeMusic {
        void operator()(_Mix_Music* music) const;
    };
    using Music = std::unique_ptr<_Mix_Music, FreeMusic>;

    SoundDevice() = default;

    void Start(Voice& voice);
    bool Stream(Voice& voice);
    void Release(Voice& voice);
    Mix_Chunk* ChunkOf(const AudioClip& clip);

    AudioClip::Format format_;  // that the device plays
    std::array<bool, kChannels> taken_{};
    Music stream_, fading_;  // the stream that plays, and one that fades out
};

}  // namespace pw
