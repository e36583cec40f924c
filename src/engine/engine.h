#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/lifetime/callback.h"

namespace pw {

struct EngineOptions {
    /// Later folders lie over earlier ones; empty means the content beside the program.
    std::vector<std::filesystem::path> contentFolders;

    /// Without a seed every run differs.
    std::optional<uint64_t> seed;

    /// Where a simulated wall clock starts, in Unix milliseconds; without it the machine's is used.
    std::optional<int64_t> clock;

    /// The device's time zone, such as "Pacific/Kiritimati"; without it the TZ variable's.
    std::string zone;
};

/// Lets go at once of what the engine keeps only for reuse and nothing uses: templates that only make
/// instances, sprites, meshes, sounds, and the texels of pictures already copied for drawing. The idle
/// sweeps let go of them too, once they have gone unused for some 30 s.
void ReleaseUnusedNow();

/// One run of the engine, from boot to shut-down. A process has one at a time.
class Engine {
public:
    /// Throws when the run cannot start.
    explicit Engine(const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Sends the quit hooks, destroys the scene and resets all per-run state.
    ~Engine();

    /// Runs one frame that covers that much real time; `draw`, if any, is called at the drawing point.
    void RunFrame(double realSeconds, const Action& draw = {});

    /// Sets what quitting runs first, while the whole scene is there: what other threads left for the
    /// next frame, which no longer comes. What it schedules as sure calls still runs, and what it sends
    /// still reaches its server.
    void FirstAtQuit(Action first) { firstAtQuit_ = std::move(first); }

private:
    /// Resets per-run state, also when the constructor throws.
    struct Run {
        ~Run();
    } run_;
    Action firstAtQuit_;
};

}  // namespace pw
