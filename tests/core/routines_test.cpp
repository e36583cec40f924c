/*
 * Checks routines by the letters they leave in a shared trace. One test steps the manager by hand
 * in ticks of 16 ms, and the others let the engine run for some seconds and start or stop routines
 * by name.
 */
#include "core/routines/named_routines.h"
#include "core/routines/routine_manager.h"
#include "support/engine_test.h"

namespace pw {
namespace {

class Routines : public EngineTest {
protected:
    StepSequence Inner() {
        trace += 'i';
        co_yield {};
        trace += 'j';
    }
    StepSequence Outer() {
        trace += 'a';
        co_yield CWaitForMillSeconds(100);
        trace += 'b';
        co_yield Inner();
        trace += 'c';
    }
    Action Mark(char letter) {
        return [this, letter] { trace += letter; };
    }

    std::string trace;
};

TEST_F(Routines, AStepSequenceWaitsAndNestsTickByTick) {
    CRoutineManager::CreateInstance();
    CRoutineManager& manager = CRoutineManager::Instance();
    manager.StartRoutine(Outer());
    manager.StopRoutine(manager.StartRoutine(Inner()));
    // The first tick runs a. The 100 ms wait then takes seven ticks of 16 ms, 112 in all, so b
    // comes on the eighth. The nested sequence uses ticks 9 and 10, and c follows on the eleventh.
    for (int tick = 0; tick < 12; ++tick, trace += '.') manager.UpdateLogic(16);
    EXPECT_EQ(trace, "a.......b.i.j.c..");
}

TEST_F(Routines, ANameIsTakenUntilItsRoutineEnds) {
    StartRoutineTool& tool = StartRoutineTool::Instance();
    tool.RepeatDo(Mark('0'), 0, 1, "job");
    tool.RepeatDo(Mark('r'), 3, 1, "job");
    RunSeconds(2.5);
    // The three r fall at 0, 1 and 2 s, but the routine holds its name through the last interval,
    // so x is refused at 2.5 s and w is accepted at 3.5 s.
    tool.WaitToDo(Mark('x'), 0.1f, "job");
    RunSeconds(1);
    tool.WaitToDo<char>([this](char letter) { trace += letter; }, 0.1f, 'w', "job");
    RunSeconds(1);
    EXPECT_EQ(trace, "rrrw");
}

TEST_F(Routines, StoppingOneByNameLeavesTheOthers) {
    StartRoutineTool& tool = StartRoutineTool::Instance();
    tool.RepeatDo(Mark('e'), -1, 1, "endless");
    tool.RepeatDo([&] { trace += 's', tool.StopRunningRoutine("self"); }, -1, 1, "self");
    RunSeconds(1.5);
    tool.StopRunningRoutine("endless");
    RunSeconds(2);
    EXPECT_EQ(trace, "ese");
}

}  // namespace
}  // namespace pw
