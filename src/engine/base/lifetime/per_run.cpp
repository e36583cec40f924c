#include "engine/base/lifetime/per_run.h"

#include <mutex>
#include <vector>

namespace pw {
namespace {

using Reset = std::function<void()>;

std::mutex mutex;

std::vector<Reset>& Resets() {
    static std::vector<Reset> resets;
    return resets;
}

Reset TakeLatest() {
    const std::lock_guard lock(mutex);
    if (Resets().empty()) return nullptr;
    Reset reset = std::move(Resets().back());
    Resets().pop_back();
    return reset;
}

}  // namespace

// Locked, because a lazily made singleton registers from whichever thread asks for it first.
void AtEndOfRun(Reset reset) {
    const std::lock_guard lock(mutex);
    Resets().push_back(std::move(reset));
}

void EndRun() {
    // A reset may use other per-run state and so register more.
    while (const Reset reset = TakeLatest()) reset();
}

}  // namespace pw
