#pragma once

#include <any>
#include <list>
#include <memory>
#include <vector>

#include "core/routines/step_sequence.h"
#include "core/singleton.h"

namespace pw {

/// Base of the wait markers that a step may yield. Only the first waits longer than one tick.
struct CRoutineYieldBase {};

struct CWaitForMillSeconds : CRoutineYieldBase {
    explicit CWaitForMillSeconds(int interval) : m_interval(interval) {}
    int m_interval;
};

struct CWaitForNextFrame : CRoutineYieldBase {};

struct CHoldForSecond : CRoutineYieldBase {
    explicit CHoldForSecond(float interval) : m_interval(interval) {}
    float m_interval;
};

/// A step sequence in progress, with the sequences that it has yielded and the time it still waits.
/// It knows nothing of the engine's frame.
class CRoutine {
public:
    explicit CRoutine(StepSequence steps) : mExcetionStack{std::move(steps)} {}

    /// Runs at most one step in a tick of that length. False once the routine has finished.
    bool Advance(int milliseconds);

    const std::any& Current() const { return mExcetionStack.back().Current(); }

    /// Throws `std::logic_error`: a routine cannot be rewound.
    [[noreturn]] void Reset();

private:
    std::vector<StepSequence> mExcetionStack;  // the running sequence last
    int nMillSeconds = 0;
};

/// Advances its routines once a tick, in the order they were started. Main thread only.
class CRoutineManager final : public CSingleton<CRoutineManager> {
public:
    /// One started during a tick runs in that tick.
    std::shared_ptr<CRoutine> StartRoutine(StepSequence steps);
    void StopRoutine(const std::shared_ptr<CRoutine>& routine);

    /// A tick as long as this frame.
    void Update();

    /// A routine that throws ends, with a fault.
    void UpdateLogic(int milliseconds);

private:
    std::list<std::shared_ptr<CRoutine>> m_routineList;  // a stopped one is null until the tick ends
};

}  // namespace pw
