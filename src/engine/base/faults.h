#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// Something that went wrong and that the game carried on from.
struct Fault {
    std::string kind;  // "exception", "asset", "path", "template", "text", "glyph", "overflow", "save"
    std::string detail;

    bool operator==(const Fault&) const = default;
};

/// The fault list. Players see nothing of it; tests fail on it. Safe on any thread.
namespace Faults {

/// Logs the fault and lists it, unless an equal one is listed already.
void Report(std::string_view kind, std::string_view detail);

/// Reports the fault and tells the player besides, and logs it, each time, however full the list is: for
/// what they must know, as that their progress is at risk. The caller tells each new run of a failure once.
void Tell(std::string_view kind, std::string_view detail);

/// What tells the player `Tell`'s details where the log does not reach them: the log file sets it while
/// it keeps the log away from the terminal, and null unsets it. It is the process's rather than the run's.
void SetTeller(std::function<void(std::string_view)> teller);

/// Reports the exception being handled; for use in a catch block.
void ReportException(std::string_view where);

/// The faults since last asked. They outlast a run, so that those of shutting down are seen.
std::vector<Fault> Take();

}  // namespace Faults

/// Runs `work`; an exception becomes a fault. Tells whether it ran to its end.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        Faults::ReportException(where);
        return false;
    }
}

}  // namespace pw
