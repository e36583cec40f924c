#include "bench/quiet_frames.h"
#include "bench/allocations.h"
#include "level_test.h"

namespace pw {
namespace {

TEST(AllocationCount, SeesMallocAndEveryOperatorNew) {
    struct alignas(64) Wide {
        char bytes[64];
    };
    // Held in volatiles, so that the compiler cannot leave an allocation out.
    const int64_t before = AllocationCount();
    void* volatile block = std::malloc(24);
    int* volatile number = new int(7);
    Wide* volatile wide = new Wide();
    EXPECT_EQ(AllocationCount() - before, 3);
    std::free(block);
    delete number;
    delete wide;
}

class QuietFrames : public LevelTest, public testing::WithParamInterface<int> {};

// Waiting, holding and driving create nothing, so they ask nothing of the heap: not when a pickup is
// hidden, a score popup destroyed, a layout rebuilt or a tween ended. One turn first warms the run up.
TEST_P(QuietFrames, AskNothingOfTheHeap) {
    StartAtLevel(GetParam());
    robot.Cross();
    robot.ReachTurn();
    for (int turn = 2; turn <= 4; ++turn) {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        robot.Wait(2);
        const bench::Stretch waiting = bench::Waiting(robot), holding = bench::Holding(robot),
                             driving = bench::Driving(robot);
        EXPECT_GT(holding.frames, 10);
        EXPECT_GT(driving.frames, 10);
        EXPECT_EQ(waiting.allocations, 0);
        EXPECT_EQ(holding.allocations, 0);
        EXPECT_EQ(driving.allocations, 0);
        robot.ReachTurn();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, QuietFrames, testing::Values(2, 15));

}  // namespace
}  // namespace pw
