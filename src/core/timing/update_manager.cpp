/*
 * Advances the hub by one frame: the per-frame signal goes first, then the repeating timers, then
 * the delayed calls. Adding appends an entry, while removing just marks it as dropped, and the
 * next step erases it. Each step walks a copy of its list, but the copy shares its entries with
 * the list, so elapsed time and marks set during the walk are kept.
 */
#include "core/timing/update_manager.h"

#include "engine/base/faults.h"

namespace pw {
namespace {

/// Forgets the dropped entries and gives a copy of the rest, which handlers cannot disturb.
template <class List>
List EntriesOfThisStep(List& list) {
    // Erasing here, before the walk, means that no handler is running over the list while it
    // shrinks.
    std::erase_if(list, [](const auto& entry) { return entry->dropped; });
    return list;
}

template <class List, class Handler>
void DropEqual(const List& list, const Handler& handler) {
    for (const auto& entry : list)
        if (entry->handler == handler) entry->dropped = true;
}

}  // namespace

void UpdateManager::Update(float deltaTime) {
    mUpdateHandler(deltaTime);
    StepTimers(deltaTime);
    StepDelayCalls(deltaTime);
}

void UpdateManager::DelayCall(EventHandler handler, float delay, std::any parameter) {
    auto call =
        std::make_shared<DelayCallArgs>(DelayCallArgs{std::move(handler), delay, std::move(parameter)});
    const std::lock_guard lock(mLocker);
    mDelayCallHandlers.push_back(std::move(call));
}

void UpdateManager::DelayCallNextFrame(EventHandler handler, std::any parameter) {
    // A zero delay is already reached in the first step that finds the call.
    DelayCall(std::move(handler), 0, std::move(parameter));
}

void UpdateManager::RemoveDelayCall(const EventHandler& handler) {
    const std::lock_guard lock(mLocker);
    DropEqual(mDelayCallHandlers, handler);
}

void UpdateManager::AddTimerHandler(VoidEventHandler handler, float delay, int repeatCount) {
    mTimerHandlers.push_back(std::make_shared<TimerArgs>(TimerArgs{std::move(handler), delay, repeatCount}));
}

void UpdateManager::RemoveTimerHandler(const VoidEventHandler& handler) {
    DropEqual(mTimerHandlers, handler);
}

void UpdateManager::Dispose() {
    mUpdateHandler.Clear();
    mTimerHandlers.clear();
    const std::lock_guard lock(mLocker);
    mDelayCallHandlers.clear();
}

void UpdateManager::StepTimers(float deltaTime) {
    for (const auto& timer : EntriesOfThisStep(mTimerHandlers)) {
        timer->currentTime += deltaTime;
        if (timer->currentTime < timer->delay) continue;
        const bool succeeded = Guarded("repeating timer", timer->handler);
        // One delay is taken off per step, however long the frame: with a delay of 1 and a step of
        // 2.5 the timer fires once and keeps 1.5, enough to fire again in the next step.
        timer->currentTime -= timer->delay;
        // A count of 3 goes to 2, then 1, and the third firing drops the timer. A count of 0 also
        // ends after one firing.
        if (timer->repeatCount > 1 && succeeded)
            --timer->repeatCount;
        else if (timer->repeatCount != kEndless || !succeeded)
            timer->dropped = true;
    }
}

void UpdateManager::StepDelayCalls(float deltaTime) {
    // The mutex is recursive, so a handler may add or remove delayed calls from inside this step.
    // What it adds is not in the copy and waits for the next step.
    const std::lock_guard lock(mLocker);
    for (const auto& call : EntriesOfThisStep(mDelayCallHandlers)) {
        call->currentTime += deltaTime;
        if (call->currentTime < call->delay) continue;
        Guarded("delayed call", [&] { call->handler(call->parameter); });
        call->dropped = true;
    }
}

}  // namespace pw
