/*
 * Carries a clip's time forward to the next event or end and hands back what is left: 1.5 seconds
 * from 0, with an event at 0.4, leave 1.1 for the next call.
 */
#include "engine/animation/playhead.h"

namespace pw {

Playhead::Stop Playhead::Move(float& seconds) {
    if (Resting()) return {};
    const Clip::Event* event = nextEvent_ < clip_->events.size() ? &clip_->events[nextEvent_] : nullptr;
    const float stop = event ? event->time : clip_->seconds;
    if (time_ + seconds < stop) {
        time_ += seconds;
        seconds = 0;
        return {};
    }
    seconds = time_ + seconds - stop;
    time_ = stop;
    if (event)
        ++nextEvent_;
    else if (loop_)
        *this = Playhead(*clip_, true);
    else
        resting_ = true;
    return {event, !event};
}

}  // namespace pw
