/*
 * Obtains the table's figures from child processes and pairs each with the reach that it is judged
 * by. The measuring functions run trials or the bare floor program through RunChild, then read
 * named numbers from the JSON answers. Since each trial has its own process, memory and caches
 * from one do not colour the next. Several figures are ratios, with the absolute numbers kept in
 * the detail text.
 */
#include "bench/figures.h"

#include <fmt/format.h>

#include "bench/child.h"
#include "bench/stopwatch.h"
#include "engine/base/temporary_folder.h"

namespace pw::bench {
namespace {

using enum Reach::Kind;
using Figures = std::vector<Figure>;

Outcome Floor() { return RunChild({"plankway-floor"}); }

// Sound is mixed as ever, and goes nowhere.
Outcome Trial(std::string name) {
    return RunChild({"plankway-bench", "--trial", std::move(name)}, {"SDL_AUDIODRIVER=dummy"});
}

// The figure is the quotient, so 30 ms against a floor of 20 ms gives 1.5, which still meets a
// reach of at most 1.5.
Figure OverFloor(std::string name, double game, double floor, std::string_view unit, double reach) {
    return {std::move(name),
            game / floor,
            "x floor",
            {AtMost, reach},
            fmt::format("{:.1f} against {:.1f} {}", game, floor, unit)};
}

// The preloaded library takes over the window swap, prints its times at the first one and ends the
// program. "shown" is a moment on the monotonic clock, so the launch moment is subtracted; "cpu"
// already counts from the start of the process.
double MillisecondsToFirstFrame(std::vector<std::string> command) {
    const auto watcher = ProgramFolder() / "libplankway-first-frame.so";
    const Outcome run = RunChild(std::move(command), {"LD_PRELOAD=" + watcher.string()});
    return CountsCpuTime() ? run["cpu"] : run["shown"] - run.launched;
}

Figures Start() {
    constexpr int kLaunches = 15;
    std::vector<double> game, floor;
    // Floor and game launches alternate, so a slow spell of the machine falls on both. The save
    // folder lives for one round, which makes each launch of the game one on a fresh save.
    for (int launch = 0; launch < kLaunches; ++launch) {
        const TemporaryFolder save;
        floor.push_back(MillisecondsToFirstFrame({"plankway-floor"}));
        game.push_back(
            MillisecondsToFirstFrame({"plankway", "--size", "750x1334", "--save-dir", save.Path()}));
    }
    return {OverFloor("start to first frame", Median(game), Median(floor), "ms", 1.5)};
}

// The floor is taken on both sides of the trial and averaged, to even out drift: 2 ms before and 4
// ms after make a floor of 3 ms.
Figures Frame() {
    const Outcome before = Floor(), game = Trial("frame"), after = Floor();
    return {OverFloor("drawn frame of 16 mountains", game["ms"], (before["ms"] + after["ms"]) / 2, "ms", 3),
            {"  its draw calls", game["draw_calls"], "", {AtMost, 25}}};
}

// The peak is that of the whole child process, over the levels and all the screens it opens. The
// slowest drawing only goes into the detail and is not judged.
Figures PeakMemory() {
    const Outcome floor = Floor(), game = Trial("screens");
    Figure figure = OverFloor("peak memory", game.peakMegabytes, floor.peakMegabytes, "MB", 1.5);
    figure.detail += fmt::format("; slowest first drawing of {} screens: {:.0f} ms, {}", game["screens"],
                                 game["ms"], game.answer.At("what").AsText());
    return {figure};
}

// "allocating" is a share from 0 to 1, hence the factor of 100. For the quiet frames, a single
// allocation is enough to miss the reach.
Figures Play() {
    const Outcome play = Trial("play"), quiet = Trial("quiet");
    return {
        {"play without drawing", play["times"], "x real", {AtLeast, 300}, "20 levels from a fresh install"},
        {"  allocations in quiet frames",
         quiet["allocations"],
         "",
         {AtMost, 0},
         fmt::format("{} frames; of all frames of play, {:.0f} % allocate", quiet["frames"],
                     100 * play["allocating"])}};
}

// A frame that the system happened to interrupt is not the game's slowest, so the middle run counts.
Figures SlowestFrame() {
    std::array runs{Trial("slowest"), Trial("slowest"), Trial("slowest")};
    std::sort(runs.begin(), runs.end(), [](const Outcome& a, const Outcome& b) { return a["ms"] < b["ms"]; });
    // The names rely on the sort above: runs of 6, 30 and 5 ms give 5, 6 and 30, and 6 is judged.
    const auto& [best, middle, worst] = runs;
    return {{"slowest frame, drawing aside",
             middle["ms"],
             "ms",
             {Under, 8},
             fmt::format("{}; from {:.1f} to {:.1f} in three runs", middle.answer.At("what").AsText(),
                         best["ms"], worst["ms"])}};
}

Figures Home() {
    const Outcome home = Trial("home");
    return {{"home at level 1,000 opens", home["opening"], "ms", {Under, 100}},
            {"  and draws",
             home["late"] / home["early"],
             "x level 10",
             {AtMost, 1.3},
             fmt::format("{:.1f} against {:.1f} ms", home["late"], home["early"])}};
}

// Both readings come from one process that plays on from level 20 to level 200, so 105 MB after
// 100 MB gives 1.05.
Figures LongRun() {
    const Outcome run = Trial("long-run");
    return {{"memory after 200 levels",
             run["after_200"] / run["after_20"],
             "x after 20",
             {AtMost, 1.05},
             fmt::format("{:.1f} against {:.1f} MB; heap in use {:.1f} against {:.1f}", run["after_200"],
                         run["after_20"], run["heap_200"], run["heap_20"])}};
}

// The listed tester exists to test fewer graphics than the engine's own, which walks the whole canvas.
Figures Hit() {
    const Outcome hit = Trial("hit");
    return {
        {"a hit on a 100,000-row list",
         hit["listed"] / hit["engine"],
         "x engine's",
         {AtMost, 1},
         fmt::format("{:.1f} against {:.1f} us with the engine's own test", hit["listed"], hit["engine"])}};
}

// Each commit of the save is a write that a phone's flash and battery pay for; a countdown that only changes
// its seconds should cost none.
Figures Writes() {
    // The commits at full energy are the baseline: 5 below and 4 at full make one extra.
    const Outcome writes = Trial("writes");
    return {{"idle minute's extra commits",
             writes["below"] - writes["full"],
             "",
             {AtMost, 1},
             fmt::format("{} below full energy against {} at full, on the home screen", writes["below"],
                         writes["full"])}};
}

// The order here is the order of measuring and of the table. These names select a benchmark and
// need not match a trial's: "memory" runs the trial "screens".
constexpr Benchmark kBenchmarks[] = {
    {"start", Start},          {"frame", Frame}, {"memory", PeakMemory}, {"play", Play},
    {"slowest", SlowestFrame}, {"home", Home},   {"long-run", LongRun},  {"hit", Hit},
    {"writes", Writes}};

}  // namespace

// The limit itself counts for AtMost and AtLeast but not for Under: exactly 8 ms misses "under 8".
bool Reach::IsMetBy(double value) const {
    return kind == AtMost ? value <= limit : kind == Under ? value < limit : value >= limit;
}

std::span<const Benchmark> Benchmarks() { return kBenchmarks; }

}  // namespace pw::bench
