#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/base/lifetime/callback.h"

namespace pw {

/// One counted or endless timer in whole milliseconds.
class CTimer {
public:
    /// Is given the timer's sequence number; a method may leave it out.
    using Handler = Callback<void(int)>;

    CTimer(int time, int loop, Handler timeUpHandler, int sequence);

    /// Fires at most once, and drops the time beyond the period.
    void Update(int delta);

    int CurrentTime() const { return m_currentTime; }
    int GetLeftTime() const { return m_totalTime - m_currentTime; }
    void Finish() { m_isFinished = true; }
    bool IsFinished() const { return m_isFinished; }
    void Pause() { m_isRunning = false; }
    void Resume() { m_isRunning = true; }
    void Reset() { m_currentTime = 0; }
    void ResetTotalTime(int totalTime);
    bool IsSequenceMatched(int sequence) const { return m_sequence == sequence; }
    bool IsDelegateMatched(const Handler& timeUpHandler) const { return m_timeUpHandler == timeUpHandler; }

private:
    Handler m_timeUpHandler;
    int m_loop;  // firings left; negative is endless
    int m_totalTime;
    int m_currentTime = 0;
    bool m_isFinished = false;
    bool m_isRunning = true;
    int m_sequence;
};

/// The game's millisecond timers, known by sequence numbers that start at 1 and are never reused.
/// Unknown numbers are ignored. Main thread only.
class CTimerManager final : public CSingleton<CTimerManager> {
public:
    enum class enTimerType { Normal, FrameSync };

    /// Fires `loop` times, or without end for 0 or less.
    int AddTimer(int time, int loop, CTimer::Handler onTimeUpHandler, bool useFrameSync = false);

    /// The timer never fires again, and leaves its list at the next tick.
    void RemoveTimer(int sequence);
    void RemoveTimerSafely(int& sequence);
    void RemoveTimer(const CTimer::Handler& onTimeUpHandler, bool useFrameSync = false);
    void RemoveAllTimer(bool useFrameSync);
    void RemoveAllTimer();

    CTimer* GetTimer(int sequence);
    void PauseTimer(int sequence);
    void ResumeTimer(int sequence);
    void ResetTimer(int sequence);
    void ResetTimerTotalTime(int sequence, int totalTime);

    /// In milliseconds, or -1.
    int GetTimerCurrent(int sequence);

    /// In whole seconds, or -1.
    int GetLeftTime(int sequence);

    /// Ticks the normal timers by this frame's time, in whole milliseconds that add up to the time passed.
    void Update();

    /// Ticks the frame-synchronised timers.
    void UpdateLogic(int delta);

private:
    using TimerList = std::vector<std::shared_ptr<CTimer>>;

    TimerList& ListOf(bool useFrameSync);
    static void Tick(TimerList& timers, int delta);

    std::array<TimerList, 2> m_timers;  // by enTimerType
    int m_timerSequence = 0;
    double m_leftOver = 0;  // milliseconds of past frames that no tick has handed on yet
};

}  // namespace pw
