/*
 * Turns counted frames into a rate per second, and heap sizes in bytes into whole mebibytes.
 */
#include "devtools/overlay/probes.h"

#include <stdexcept>
#include <utility>

#include "engine/platform/memory.h"

namespace pw {

EFPSCounter::EFPSCounter(float period) : FPSMeasurePeriod(period) {
    // The negated comparison refuses NaN as well.
    if (!(period > 0)) throw std::invalid_argument("a frame counter needs a period above 0");
}

void EFPSCounter::Update(double realNow) {
    ++FPSAccumulator;
    deltaTime = static_cast<float>(realNow - std::exchange(lastUpdateTime, realNow)) * 1000;
    if (realNow <= FPSNextPeriod) return;
    // Dividing by the period gives a rate per second: 30 frames in 0.5 seconds make 60.
    currentFPS = static_cast<int>(std::exchange(FPSAccumulator, 0) / FPSMeasurePeriod);
    FPSNextPeriod += FPSMeasurePeriod;
}

int64_t GCRuntime::used_size() const { return Memory::HeapUsed() / kBytesPerMebibyte; }
int64_t GCRuntime::heap_size() const { return Memory::HeapSize() / kBytesPerMebibyte; }

}  // namespace pw
