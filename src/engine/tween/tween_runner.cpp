#include "engine/tween/tween_runner.h"

#include "engine/base/time.h"

namespace pw {

void TweenRunner::RunFrame() {
    ForEach([](Timeline& timeline) {
        const TweenClock clock = timeline.options.clock;
        const float seconds = clock == TweenClock::Real ? Time::RealDelta() : Time::Delta();
        if (timeline.Playing() && clock != TweenClock::Physics && seconds > 0) timeline.Advance(seconds);
    });
    Sweep();
}

bool TweenRunner::RunPhysics(double seconds) {
    bool any = false;
    ForEach([&](Timeline& timeline) {
        if (!timeline.Playing() || timeline.options.clock != TweenClock::Physics) return;
        any = true;
        timeline.Advance(seconds);
    });
    return any;
}

void TweenRunner::Sweep() {
    for (auto& timeline : timelines_)
        if (!timeline->Alive() || timeline->options.nested) swept_.push_back(std::move(timeline));
    std::erase(timelines_, nullptr);

    // Only now that the list is whole again: what a callback held may use tweens as it is destroyed.
    swept_.clear();
}

}  // namespace pw
