/*
 * Each tick moves every listed routine on by one `Advance`, which either counts down a wait or
 * runs one step of the innermost sequence. Yielded sequences are stacked, and the outer one
 * resumes only when the inner one has ended. A routine leaves the list by finishing, throwing or
 * being stopped, and in each case its entry is nulled first and removed after the loop.
 */
#include "core/routines/routine_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/faults.h"
#include "engine/base/time.h"

namespace pw {

bool CRoutine::Advance(int milliseconds) {
    if (nMillSeconds > 0) {
        nMillSeconds -= milliseconds;
    } else if (!mExcetionStack.back().Step()) {
        // The outermost sequence has ended. After an inner one, the outer sequence resumes in the
        // next tick.
        if (mExcetionStack.size() < 2) return false;
        mExcetionStack.pop_back();
    } else if (const auto* nested = std::any_cast<StepSequence>(&Current())) {
        mExcetionStack.push_back(*nested);
    } else if (const auto* wait = std::any_cast<CWaitForMillSeconds>(&Current())) {
        // The tick that meets the wait already counts: 50 ms in ticks of 20 leaves 30, 10 and -10,
        // and the fourth tick runs the next step.
        nMillSeconds = wait->m_interval - milliseconds;
    }
    return true;
}

void CRoutine::Reset() { throw std::logic_error("This Operation Is Not Supported."); }

std::shared_ptr<CRoutine> CRoutineManager::StartRoutine(StepSequence steps) {
    return m_routineList.emplace_back(std::make_shared<CRoutine>(std::move(steps)));
}

void CRoutineManager::StopRoutine(const std::shared_ptr<CRoutine>& routine) {
    // Nulled and not erased, since `UpdateLogic` may be standing on this entry.
    if (const auto listed = std::ranges::find(m_routineList, routine); listed != m_routineList.end())
        listed->reset();
}

void CRoutineManager::Update() { UpdateLogic(static_cast<int>(std::lrint(Time::Delta() * 1000))); }

void CRoutineManager::UpdateLogic(int milliseconds) {
    for (std::shared_ptr<CRoutine>& listed : m_routineList) {
        const std::shared_ptr<CRoutine> routine = listed;  // a step may stop its own routine
        bool goesOn = false;
        if (routine) Guarded("routine", [&] { goesOn = routine->Advance(milliseconds); });
        if (!goesOn) listed.reset();
    }
    m_routineList.remove(nullptr);
}

}  // namespace pw
