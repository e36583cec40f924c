#pragma once

#include <any>
#include <memory>
#include <mutex>
#include <vector>

#include "core/singleton.h"
#include "engine/base/lifetime/callback.h"

namespace pw {

using EventHandler = Callback<void(const std::any&)>;
using VoidEventHandler = Action;

/// The update hub: per-frame handlers, repeating timers and delayed calls, in seconds of game time.
/// Any thread may use the calls that take an `EventHandler`; the rest is for the main thread.
/// Removals take effect at the start of the next step.
class UpdateManager final : public Singleton<UpdateManager> {
public:
    using UpdateHandler = Callback<void(float)>;
    static constexpr int kEndless = -1;

    void Update(float deltaTime);

    void DelayCall(EventHandler handler, float delay, std::any parameter);
    void DelayCallNextFrame(EventHandler handler, std::any parameter = {});

    /// Cancels every call with an equal handler, whatever its parameter.
    void RemoveDelayCall(const EventHandler& handler);

    void AddUpdateHandler(UpdateHandler handler) { mUpdateHandler.Add(std::move(handler)); }
    void RemoveUpdateHandler(const UpdateHandler& handler) { mUpdateHandler.Remove(handler); }

    /// Time beyond the delay carries over to the next firing. A handler that throws is dropped.
    void AddTimerHandler(VoidEventHandler handler, float delay, int repeatCount);
    void RemoveTimerHandler(const VoidEventHandler& handler);
    void DelayCall(VoidEventHandler handler, float delay) { AddTimerHandler(std::move(handler), delay, 1); }
    void RemoveDelayCall(const VoidEventHandler& handler) { RemoveTimerHandler(handler); }

    /// Drops every handler, timer and call.
    void Dispose();
    static void DisposeInstance() { DestroyInstance(); }

private:
    struct TimerArgs {
        VoidEventHandler handler;
        float delay;
        int repeatCount;
        float currentTime = 0;
        bool dropped = false;
    };

    struct DelayCallArgs {
        EventHandler handler;
        float delay;
        std::any parameter;
        float currentTime = 0;
        bool dropped = false;
    };

    void UnInit() override { Dispose(); }
    void StepTimers(float deltaTime);
    void StepDelayCalls(float deltaTime);

    Signal<float> mUpdateHandler;
    std::vector<std::shared_ptr<TimerArgs>> mTimerHandlers;
    std::vector<std::shared_ptr<DelayCallArgs>> mDelayCallHandlers;
    std::recursive_mutex mLocker;  // of the delayed calls, held while they run
};

}  // namespace pw
