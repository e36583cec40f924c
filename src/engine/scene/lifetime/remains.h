#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

/// Holds the memory of destroyed nodes and components until no hook can be running in it.
/// Loading a scene destroys at once, perhaps the very component that asked for it and the nodes being walked.
class Remains {
public:
    static void Keep(std::shared_ptr<Object> object) { PerRun<Remains>().held_.push_back(std::move(object)); }

    /// Keeps the list's room for the next frame.
    static void Free() {
        Remains& remains = PerRun<Remains>();
        if (std::exchange(remains.freeing_, true)) return;
        // A destructor may keep more, and so move the list.
        for (size_t i = 0; i < remains.held_.size(); ++i) std::exchange(remains.held_[i], nullptr).reset();
        remains.held_.clear();
        remains.freeing_ = false;
    }

private:
    std::vector<std::shared_ptr<Object>> held_;
    bool freeing_ = false;
};

}  // namespace pw
