#pragma once

#include "engine/audio/audio_clip.h"

namespace pw {

/// One playing of a clip, on the engine's clock.
struct Voice {
    enum class State { Playing, Paused, Stopped, Finished };

    AudioClip clip;
    float volume = 1;
    bool loop = false;
    State state = State::Playing;
    double seconds = 0;  // into the clip

    bool begun = false;  // the frame that started it has ended
    int channel = -1;    // of the device
    bool channelLoops = false;

    bool Over() const { return state == State::Stopped || state == State::Finished; }
};

}  // namespace pw
