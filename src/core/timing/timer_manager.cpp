/*
 * Counts timers up in whole milliseconds and calls their handlers when a period is full. There are
 * two lists: `Update` drives one from the frame time, and `UpdateLogic` drives the other with a
 * length that the caller gives. Both go through `Tick`, which also erases finished timers, so
 * removal by number or handler only finishes a timer and leaves its place in the list. Sequence
 * numbers are shared by both lists, which is why a lookup by number needs no list.
 */
#include "core/timing/timer_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/base/faults.h"
#include "engine/base/time.h"

namespace pw {
namespace {

constexpr int kEndless = -1;
constexpr int kUnknownTimer = -1;
constexpr int kMillisPerSecond = 1000;

// Sums of frame lengths such as 1/144 fall a hair short of the whole millisecond that they make.
constexpr double kRounding = 1e-6;

}  // namespace

// A `loop` of 0 asks for endless firing, and is stored as -1 because `Update` reads 0 as used up.
CTimer::CTimer(int time, int loop, Handler timeUpHandler, int sequence)
    : m_timeUpHandler(std::move(timeUpHandler)),
      m_loop(loop == 0 ? kEndless : loop),
      m_totalTime(time),
      m_sequence(sequence) {}

void CTimer::Update(int delta) {
    if (m_isFinished || !m_isRunning) return;
    // The tick after the last firing ends the timer, and a later tick erases it.
    if (m_loop == 0) return Finish();

    // Added in 64 bits and capped, since a long delta could overflow an `int`.
    m_currentTime = static_cast<int>(std::min<int64_t>(int64_t{m_currentTime} + delta, INT_MAX));
    if (m_currentTime < m_totalTime) return;
    if (m_timeUpHandler) Guarded("timer", [this] { m_timeUpHandler(m_sequence); });
    // A period of 100 in ticks of 30 fires at 120 and starts again from 0, not 20. A tick of 250
    // fires it once, not twice.
    m_currentTime = 0;
    // Counted even if the handler threw. Endless timers are negative and stay so.
    if (m_loop > 0) --m_loop;
}

void CTimer::ResetTotalTime(int totalTime) {
    // Setting the same period again leaves the progress alone.
    if (std::exchange(m_totalTime, totalTime) != totalTime) Reset();
}

int CTimerManager::AddTimer(int time, int loop, CTimer::Handler onTimeUpHandler, bool useFrameSync) {
    ++m_timerSequence;
    ListOf(useFrameSync)
        .push_back(std::make_shared<CTimer>(time, loop, std::move(onTimeUpHandler), m_timerSequence));
    return m_timerSequence;
}

void CTimerManager::RemoveTimer(int sequence) {
    if (CTimer* timer = GetTimer(sequence)) timer->Finish();
}

// The caller's variable is 0 before the timer is looked up, so it no longer holds the old number.
void CTimerManager::RemoveTimerSafely(int& sequence) { RemoveTimer(std::exchange(sequence, 0)); }

void CTimerManager::RemoveTimer(const CTimer::Handler& onTimeUpHandler, bool useFrameSync) {
    for (const auto& timer : ListOf(useFrameSync))
        if (timer->IsDelegateMatched(onTimeUpHandler)) timer->Finish();
}

// The old timers die with the temporary, when the list is already empty. One whose handler is
// running is kept alive by `Tick`.
void CTimerManager::RemoveAllTimer(bool useFrameSync) { TimerList().swap(ListOf(useFrameSync)); }

void CTimerManager::RemoveAllTimer() {
    RemoveAllTimer(false);
    RemoveAllTimer(true);
}

CTimer* CTimerManager::GetTimer(int sequence) {
    for (const TimerList& timers : m_timers)
        for (const auto& timer : timers)
            if (timer->IsSequenceMatched(sequence)) return timer.get();
    return nullptr;
}

void CTimerManager::PauseTimer(int sequence) {
    if (CTimer* timer = GetTimer(sequence)) timer->Pause();
}

void CTimerManager::ResumeTimer(int sequence) {
    if (CTimer* timer = GetTimer(sequence)) timer->Resume();
}

void CTimerManager::ResetTimer(int sequence) {
    if (CTimer* timer = GetTimer(sequence)) timer->Reset();
}

void CTimerManager::ResetTimerTotalTime(int sequence, int totalTime) {
    if (CTimer* timer = GetTimer(sequence)) timer->ResetTotalTime(totalTime);
}

int CTimerManager::GetTimerCurrent(int sequence) {
    const CTimer* timer = GetTimer(sequence);
    return timer ? timer->CurrentTime() : kUnknownTimer;
}

int CTimerManager::GetLeftTime(int sequence) {
    const CTimer* timer = GetTimer(sequence);
    // In seconds, unlike `GetTimerCurrent`, and cut down: 2999 ms left gives 2, and 999 gives 0.
    return timer ? timer->GetLeftTime() / kMillisPerSecond : kUnknownTimer;
}

// Frames are seldom whole milliseconds long. What a tick leaves over goes to the next, so that the
// timers keep time at any frame rate; only a firing still drops what lies beyond its period.
void CTimerManager::Update() {
    const double millis = Time::Delta() * double{kMillisPerSecond} + m_leftOver;
    const double whole = std::floor(millis + kRounding);
    // At 60 frames a second, 16.67 ms counts as 16, then 17.33 as 17, then 17 as 17: 50 ms in
    // three frames. Where `kRounding` lifted the sum, this is slightly negative, which takes the
    // excess back.
    m_leftOver = millis - whole;
    Tick(ListOf(false), static_cast<int>(whole));
}

void CTimerManager::UpdateLogic(int delta) { Tick(ListOf(true), delta); }

CTimerManager::TimerList& CTimerManager::ListOf(bool useFrameSync) {
    return m_timers[static_cast<size_t>(useFrameSync ? enTimerType::FrameSync : enTimerType::Normal)];
}

// By position, and holding each timer: a handler may append to the list or empty it.
void CTimerManager::Tick(TimerList& timers, int delta) {
    // The size is read anew each time, so a timer that a handler adds to this list is normally
    // updated in the same tick.
    for (size_t i = 0; i < timers.size();) {
        const std::shared_ptr<CTimer> timer = timers[i];
        if (timer->IsFinished()) {
            // The next timer moves into this position, so `i` stays.
            timers.erase(timers.begin() + i);
        } else {
            timer->Update(delta);
            ++i;
        }
    }
}

}  // namespace pw
