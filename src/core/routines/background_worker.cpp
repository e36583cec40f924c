/*
 * Work queued from other threads is taken over once a cycle as one batch and run on a single
 * thread, in the order it came.
 */
#include "core/routines/background_worker.h"

#include <chrono>

#include "engine/base/faults.h"

namespace pw {
namespace {

constexpr std::chrono::milliseconds kRest{60};

}  // namespace

void BackgroundWorker::Init() { WorkingThread = std::thread(&BackgroundWorker::RunCycles, this); }

void BackgroundWorker::UnInit() {
    bRequestExit = true;
    // A second call, or one without `Init`, finds nothing to join, so the destructor can repeat
    // it.
    if (WorkingThread.joinable()) WorkingThread.join();
}

void BackgroundWorker::AddBackgroudOperation(BackgroudDelegate InDelegate) {
    const std::lock_guard lock(pendingLock_);
    if (!bRequestExit) PendingWork.push_back(std::move(InDelegate));
}

void BackgroundWorker::RunCycles() {
    while (!bRequestExit) {
        {
            const std::lock_guard lock(pendingLock_);
            // `WorkingList` is empty here, and the lock covers only this swap, so work may itself
            // queue more.
            PendingWork.swap(WorkingList);
        }
        for (const BackgroudDelegate& work : WorkingList) Guarded("background work", work);
        WorkingList.clear();
        std::this_thread::sleep_for(kRest);
    }
}

}  // namespace pw
