/*
 * Takes each line through a level filter, then to standard error, the file and the listeners, in
 * that order. One lock covers the whole of Write and each setter, so lines from different threads
 * do not mix.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace pw::EngineLog {
namespace {

struct State {
    LogLevel least = LogLevel::Info;
    bool echo = true;
    std::map<int, Listener> listeners;
    int lastId = 0;
};

// Recursive, so that a listener which writes a line itself does not deadlock on its own thread.
std::recursive_mutex mutex;
State state;
// Apart from State, because Reset replaces all of that.
std::FILE* file = nullptr;

}  // namespace

void Write(LogLevel level, std::string_view text) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::lock_guard lock(mutex);
    if (level < state.least) return;
    const auto print = [&](std::FILE* to) {
        // The precision bounds the print, as a string_view need not end in a null.
        std::fprintf(to, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(text.size()),
                     text.data());
    };
    if (state.echo) print(stderr);
    if (file) {
        print(file);
        std::fflush(file);  // what a crash or a kill ends is the most wanted
    }
    for (const auto& [id, listener] : state.listeners) listener(level, text);
}

void SetFilter(LogLevel least) {
    const std::lock_guard lock(mutex);
    state.least = least;
}

void SetEcho(bool echo) {
    const std::lock_guard lock(mutex);
    state.echo = echo;
}

void AlsoWriteTo(std::FILE* to) {
    const std::lock_guard lock(mutex);
    file = to;
}

int AddListener(Listener listener) {
    const std::lock_guard lock(mutex);
    state.listeners.emplace(++state.lastId, std::move(listener));
    return state.lastId;
}

void RemoveListener(int id) {
    const std::lock_guard lock(mutex);
    state.listeners.erase(id);
}

void Reset() {
    const std::lock_guard lock(mutex);
    // Ids start again at 1 too, so one from before must not be used afterwards.
    state = {};
}

}  // namespace pw::EngineLog
