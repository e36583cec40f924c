#include "engine/base/faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/base/log.h"

namespace pw::Faults {
namespace {

// Nobody empties the list in a player's game.
constexpr size_t kMostListed = 1000;

// Of the process and not the run: the list keeps the faults of shutting down for the test that asks after
// it, and the teller is set by the log file, which outlives the runs.
std::mutex mutex;
std::vector<Fault> listed;
std::function<void(std::string_view)> teller;

bool AddIfNew(Fault fault) {
    const std::lock_guard lock(mutex);
    if (listed.size() == kMostListed || std::ranges::count(listed, fault) > 0) return false;
    listed.push_back(std::move(fault));
    return true;
}

void Log(std::string_view kind, std::string_view detail) {
    EngineLog::Warning(fmt::format("{} fault: {}", kind, detail));
}

}  // namespace

void Report(std::string_view kind, std::string_view detail) {
    if (AddIfNew({std::string(kind), std::string(detail)})) Log(kind, detail);
}

// The list is for tests, and keeps one of each; the player hears of each time that it is told.
void Tell(std::string_view kind, std::string_view detail) {
    AddIfNew({std::string(kind), std::string(detail)});
    Log(kind, detail);
    std::function<void(std::string_view)> tell;
    {
        const std::lock_guard lock(mutex);
        tell = teller;
    }
    if (tell) tell(detail);
}

void SetTeller(std::function<void(std::string_view)> to) {
    const std::lock_guard lock(mutex);
    teller = std::move(to);
}

void ReportException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Report("exception", fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        Report("exception", where);
    }
}

std::vector<Fault> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(listed, {});
}

}  // namespace pw::Faults
