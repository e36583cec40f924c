// plankway-bench: measures the game's speed and memory against what they should reach. See docs/speed.md.
#include <fmt/format.h>

#include <cstdlib>
#include <thread>

#include "bench/figures.h"
#include "bench/stopwatch.h"
#include "bench/trials.h"
#include "engine/settings.h"

namespace pw::bench {
namespace {

// The help text repeats the names in kBenchmarks by hand, so a new benchmark has to be added in
// both places.
constexpr Setting kOnly{"only", "", "NAME",
                        "start, frame, memory, play, slowest, home, long-run, hit or writes"};
constexpr Setting kCpuTime{"cpu-time", "", "", "count the processor's time, for a machine that is busy"};
constexpr Setting kTrial{"trial", "", "NAME", "run one trial in this process, as for a profiler"};

constexpr auto kRow = "{:<30} {:>7} {:<11} {:<13} {:<8} {}\n";

bool Print(const Figure& figure) {
    // Indexed by Reach::Kind, so the order must match the enumerators.
    constexpr const char* kKinds[] = {"at most", "under", "at least"};
    // Judged before rounding: 8.001 against "under 8" prints as 8.00 and is missed. Figures
    // without a unit are counts and print no decimals.
    const bool met = figure.reach.IsMetBy(figure.value);
    fmt::print(kRow, figure.name, fmt::format("{:.{}f}", figure.value, figure.unit.empty() ? 0 : 2),
               figure.unit, fmt::format("{} {}", kKinds[int(figure.reach.kind)], figure.reach.limit),
               met ? "reached" : "MISSED", figure.detail);
    // A benchmark can take long, so each row is pushed out at once, even into a pipe.
    std::fflush(stdout);
    return met;
}

/// Tells whether every figure is reached.
bool MeasureAll() {
    const std::string only = kOnly.Get();
    const auto wanted = [&](const Benchmark& benchmark) { return only.empty() || benchmark.name == only; };
    if (std::ranges::none_of(Benchmarks(), wanted)) throw SettingError("there is no benchmark " + only);

    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{} time; load {:.1f} on {} processors\n", CountsCpuTime() ? "processor" : "wall-clock", load,
               std::thread::hardware_concurrency());
    fmt::print(kRow, "", "figure", "", "reach", "verdict", "");
    bool allMet = true;
    // Print stands before `&& allMet`, or the first miss would keep later rows from being printed.
    for (const Benchmark& benchmark : Benchmarks())
        if (wanted(benchmark))
            for (const Figure& figure : benchmark.measure()) allMet = Print(figure) && allMet;
    return allMet;
}

bool Run() {
    // This has to come before any clock is chosen. RunChild copies the environment, so the
    // children count the same kind of time.
    if (kCpuTime.IsOn()) setenv(kCpuTimeVariable, "1", true);
    if (kTrial.Get().empty()) return MeasureAll();
    // RunChild parses the last line of output, so the answer must stay on one line and be printed
    // last.
    fmt::print("{}\n", RunTrial(kTrial.Get()).Dump());
    return true;
}

}  // namespace
}  // namespace pw::bench

int main(int argc, char** argv) {
    using namespace pw::bench;
    try {
        if (!pw::Settings::ReadCommandLine(argc, argv, {&kOnly, &kCpuTime, &kTrial})) return EXIT_SUCCESS;
        return Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // When this process is itself a trial, the parent finds this line at the end of the log
        // and quotes it in its own error.
        fmt::print(stderr, "plankway-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
