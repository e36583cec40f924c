#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace pw::bench {

/// Set, it makes every time one of the processor and not of the wall: for a machine that is busy.
inline constexpr const char* kCpuTimeVariable = "PLANKWAY_CPU_TIME";

inline bool CountsCpuTime() { return std::getenv(kCpuTimeVariable) != nullptr; }

inline double MillisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Tells the time since it was made.
class Stopwatch {
public:
    /// Whose processor time counts, where that is asked for.
    enum class Of : clockid_t { Thread = CLOCK_THREAD_CPUTIME_ID, Process = CLOCK_PROCESS_CPUTIME_ID };

    explicit Stopwatch(Of whose = Of::Thread)
        : clock_(CountsCpuTime() ? clockid_t(whose) : CLOCK_MONOTONIC) {}

    double Milliseconds() const { return MillisecondsOn(clock_) - start_; }

private:
    clockid_t clock_;
    double start_ = MillisecondsOn(clock_);
};

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

}  // namespace pw::bench
