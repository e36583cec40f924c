#pragma once

#include <cstddef>
#include <span>

#include "engine/base/time.h"
#include "engine/graphics/pictures/sprite.h"

namespace pw {

/// The clock and the place of a frame animation: when its next step is due, and which frame that step
/// shows. What happens past the last frame differs between the animations, and each decides it itself.
struct FrameSteps {
    /// Whether a step is due; if so, the one after it is due `interval` later.
    bool Due(float interval) {
        if (m_nextTweenTime >= Time::Now()) return false;
        m_nextTweenTime = Time::Now() + interval;
        return true;
    }

    /// The frame that this step shows, after which the place moves on; none once it is past the last.
    const Sprite* Next(std::span<const Sprite> frames) {
        return m_weenIdx < frames.size() ? &frames[m_weenIdx++] : nullptr;
    }

    bool PastLast(std::span<const Sprite> frames) const { return m_weenIdx >= frames.size(); }

    void Rewind() { m_weenIdx = 0; }

    /// Back to the first frame, which is due after the pause.
    void RestartAfter(float pause) {
        Rewind();
        m_nextTweenTime = Time::Now() + pause;
    }

    double m_nextTweenTime = 0;  // in game time
    size_t m_weenIdx = 0;        // of the next frame
};

}  // namespace pw
