#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/ref.h"

namespace pw {

/// Holds the memory of destroyed nodes and components until no hook can be running in it.
/// Loading a scene destroys at once, perhaps the very component that asked for it and the nodes being walked.
class Remains {
public:
    static void Keep(std::shared_ptr<Object> object) { PerRun<Remains>().held_.push_back(std::move(object)); }
    static void Free() { std::exchange(PerRun<Remains>().held_, {}); }

private:
    std::vector<std::shared_ptr<Object>> held_;
};

}  // namespace pw
