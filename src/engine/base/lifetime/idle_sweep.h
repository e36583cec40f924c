#pragma once

#include <iterator>
#include <memory>

/// How the caches of pictures, models and sounds give back what nothing uses. The engine sweeps them about
/// once a second of real time, after drawing; something unused for some sweeps in a row goes, and is loaded
/// again when it is next asked for.
namespace pw::IdleSweep {

inline constexpr double kSecondsApart = 1;

/// Long enough that a screen opened again soon finds its pictures ready.
inline constexpr int kSweepsKept = 30;

/// Whether what nothing uses waits for the sweeps to come, or goes at this one.
enum class Pace { Idle, AtOnce };

/// Whether something else than the cache holds it.
template <class T>
bool HeldElsewhere(const std::shared_ptr<T>& held) {
    return held.use_count() > 1;
}

/// Sweeps a cache whose values, or what they point to, count their `unusedSweeps`; lets go of those that
/// `used` has long said no of.
template <class Map, class Used>
void Sweep(Map& cache, Used used, Pace pace = Pace::Idle) {
    const int kept = pace == Pace::AtOnce ? 1 : kSweepsKept;
    const auto counter = [](auto& value) -> int& {
        if constexpr (requires { value->unusedSweeps; })
            return value->unusedSweeps;
        else
            return value.unusedSweeps;
    };
    for (auto entry = cache.begin(); entry != cache.end();) {
        int& unused = counter(entry->second);
        unused = used(entry->second) ? 0 : unused + 1;
        entry = unused >= kept ? cache.erase(entry) : std::next(entry);
    }
}

}  // namespace pw::IdleSweep
