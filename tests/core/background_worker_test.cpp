/*
 * Feeds one worker from several threads and checks that order survives and that a throwing
 * operation doesn't stop it.
 */
#include "core/routines/background_worker.h"

#include <algorithm>
#include <future>

#include "support/engine_test.h"

namespace pw {
namespace {

TEST(ThreadedBackgroundWorker, RunsTheWorkOfManyThreadsInOrderPastAFailure) {
    BackgroundWorker::CreateInstance();
    BackgroundWorker& worker = BackgroundWorker::Instance();
    worker.AddBackgroudOperation([] { throw std::runtime_error("bad work"); });

    std::vector<int> done[4];
    {
        // The threads are joined at the end of this block, so all 320 operations are queued before
        // the last one.
        std::vector<std::jthread> producers;
        for (std::vector<int>& list : done)
            producers.emplace_back([&worker, list = &list] {
                for (int i = 0; i < 80; ++i) {
                    worker.AddBackgroudOperation([list, i] { list->push_back(i); });
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
    }
    std::promise<std::thread::id> last;
    worker.AddBackgroudOperation([&] { last.set_value(std::this_thread::get_id()); });
    // Waiting for the last operation means the earlier ones are done, so the lists can be read
    // without a lock.
    EXPECT_EQ(last.get_future().get(), worker.ThreadID());
    BackgroundWorker::DestroyInstance();

    for (const std::vector<int>& list : done) EXPECT_TRUE(list.size() == 80 && std::ranges::is_sorted(list));
    EXPECT_EQ(Faults::Take().size(), 1u);
}

}  // namespace
}  // namespace pw
