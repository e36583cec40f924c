#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace pw {

/// Keeps the latest lines for the in-game console. One for each run; Add and the engine's log may be
/// used from any thread.
class LogCollector {
public:
    static constexpr size_t kMostLines = 200;
    static constexpr size_t kLongestLine = 400;  // characters

    struct Line {
        int64_t number;  // counted from 1
        LogLevel level;
        std::string text;
    };

    static LogCollector& Instance();
    ~LogCollector();

    /// From now on it hears the engine's log.
    void Start();
    /// A line of the console's own, which no filter drops.
    void Add(LogLevel level, std::string_view text);
    /// Whether its own lines are copied to the engine's log.
    void SetForwarding(bool forwarding) { forwarding_ = forwarding; }

    std::vector<Line> After(int64_t number) const;
    void Clear();

private:
    void Keep(LogLevel level, std::string_view text);

    mutable std::mutex mutex_;
    std::deque<Line> lines_;
    int64_t lastNumber_ = 0;
    std::atomic<bool> forwarding_ = true;
    int listener_ = 0;
};

}  // namespace pw
