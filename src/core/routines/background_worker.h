#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/singleton.h"

namespace pw {

/// One thread that runs queued work in order, in cycles 60 ms apart. Destroying it waits for the cycle
/// under way, and drops what is still queued.
class BackgroundWorker final : public CSingleton<BackgroundWorker> {
public:
    using BackgroudDelegate = std::function<void()>;

    ~BackgroundWorker() override { UnInit(); }

    void Init() override;
    void UnInit() override;

    /// Safe on any thread. An exception from the work is a fault.
    void AddBackgroudOperation(BackgroudDelegate InDelegate);

    std::thread::id ThreadID() const { return WorkingThread.get_id(); }

private:
    void RunCycles();

    std::thread WorkingThread;
    std::atomic<bool> bRequestExit = false;
    std::mutex pendingLock_;
    std::vector<BackgroudDelegate> PendingWork;
    std::vector<BackgroudDelegate> WorkingList;  // the thread's own
};

}  // namespace pw
