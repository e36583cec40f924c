#pragma once

#include <cstdint>

namespace pw {

/// Counts the frames in each period of real time.
class EFPSCounter {
public:
    /// Throws unless the period is above 0.
    explicit EFPSCounter(float period);
    static EFPSCounter Create(float period) { return EFPSCounter(period); }

    /// Counts one frame, at that many seconds since the start. The periods count from the start too, so
    /// a counter made later closes one at every frame until it has caught up.
    void Update(double realNow);

    int currentFPS = 60;  // of the last closed period
    float deltaTime = 0;  // milliseconds between the last two frames

private:
    float FPSMeasurePeriod;
    int FPSAccumulator = 0;
    double FPSNextPeriod = 0;
    double lastUpdateTime = 0;
};

inline constexpr int64_t kBytesPerMebibyte = 1048576;

/// The heap, in whole mebibytes.
class IGCTools {
public:
    virtual ~IGCTools() = default;
    virtual int64_t used_size() const = 0;
    virtual int64_t heap_size() const = 0;
};

/// Asks the allocator.
class GCRuntime final : public IGCTools {
public:
    int64_t used_size() const override;
    int64_t heap_size() const override;
};

/// The engine has no figures of its own for the heap: they are the allocator's.
using GCProfiler = GCRuntime;

}  // namespace pw
