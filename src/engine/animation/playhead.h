#pragma once

#include "engine/animation/clip.h"

namespace pw {

/// A place in a clip that moves on from stop to stop, so that no event or end is ever skipped.
class Playhead {
public:
    /// Where a move ended: at an event, at the clip's end, or with its time used up.
    struct Stop {
        const Clip::Event* event = nullptr;
        bool end = false;

        explicit operator bool() const { return event || end; }
    };

    Playhead() = default;
    Playhead(const Clip& clip, bool loop) : clip_(&clip), loop_(loop && clip.seconds > 0) {}

    /// Moves to the next stop within `seconds`, and takes the time used off them.
    Stop Move(float& seconds);

    const Clip* GetClip() const { return clip_; }
    float Time() const { return time_; }

    /// At the end of a clip that does not loop, or without a clip.
    bool Resting() const { return !clip_ || resting_; }

private:
    const Clip* clip_ = nullptr;
    bool loop_ = false, resting_ = false;
    float time_ = 0;
    size_t nextEvent_ = 0;
};

}  // namespace pw
