#include "engine/base/per_run.h"

#include <vector>

namespace pw {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtEndOfRun(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void EndRun() {
    // A reset may use other per-run state and so register more.
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace pw
