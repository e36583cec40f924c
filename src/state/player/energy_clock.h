#pragma once

#include <cstdint>
#include <string>

namespace pw {

/// The energy clock: adds a point every five minutes of network time while energy is not full, the
/// time that the game was closed included. It sends `KeyName::AddStrengthTime` with the text to show.
///
/// A clock put back gives nothing until it has passed the latest time counted, which the save keeps; a clock
/// that was ahead and is set right thus pays back what it gave. That mark lies at most a full refill ahead of
/// the clock, so that no wrong clock, nor an edited save, costs more than a refill's wait. Meanwhile the
/// countdown shows the real wait for the next point. The mark is stored as a period ends, as the game is put
/// aside or quits, and when the clock is seen behind it, not at every second: a kill loses at most the
/// seconds counted since, and never a point, since the points count from the stored start of the period.
class AddStrengthTime {
public:
    static AddStrengthTime& Instance();

    /// Starts the countdown if it is needed and not running, or announces that energy is full.
    void CheckCountdown();

    /// What the countdown stands at, or that energy is full; empty before the clock was started.
    std::string Remaining() const;

    /// Makes the running period begin now.
    void RestartPeriod();

    /// Adds the points earned since the stored start, then counts down the rest of the period.
    void CountdownLogic();

    /// The tick of each second that the countdown shows.
    void Countdown();

    void CloseTime();

    /// Stores the latest time counted, as the game is paused, loses the focus or quits.
    void KeepReached();

    /// Such as "04:59".
    static std::string GetMMSSString(int seconds);

    /// The whole seconds between two instants in Unix milliseconds, whichever is earlier.
    static int GetHadGoTime(int64_t now, int64_t start);

private:
    /// The network time, held at the latest moment counted while the clock stands behind it.
    int64_t Count();

    bool hadTimeGo = false;  // a countdown is running
    std::string Str;         // the last "full" text announced
    int64_t reached = -1;    // the latest network time counted; the save's mark may lag it by a period
    int hadGoTime = 0;       // whole seconds of the running period that the clock has counted
    int timeIndex = 0;
};

}  // namespace pw
