#pragma once

#include <memory>
#include <vector>

#include "engine/tween/timeline.h"

namespace pw {

/// Holds the run's tweens and moves them on, the oldest first.
class TweenRunner {
public:
    Tween Add(std::shared_ptr<Timeline> timeline) {
        return Tween(timelines_.emplace_back(std::move(timeline)));
    }

    /// Moves the tweens on game time and on real time on by this frame.
    void RunFrame();

    /// Moves the tweens on physics steps on, and tells whether there were any.
    bool RunPhysics(double seconds);

    /// Visits the live tweens outside sequences; not those that the visit itself makes.
    template <class Visit>
    void ForEach(Visit visit) {
        for (size_t i = 0, count = timelines_.size(); i < count; ++i)
            if (Timeline& timeline = *timelines_[i]; timeline.Alive() && !timeline.options.nested)
                visit(timeline);
    }

private:
    void Sweep();

    std::vector<std::shared_ptr<Timeline>> timelines_;
    std::vector<std::shared_ptr<Timeline>> swept_;
};

}  // namespace pw
