#pragma once

#include <cstdint>
#include <string>

namespace pw {

/// The energy clock: adds a point every five minutes of network time while energy is not full, the
/// time that the game was closed included. A clock put back gives nothing until it has passed the latest
/// time counted, which the save keeps. It sends `KeyName::AddStrengthTime` with the text to show.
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

    /// Such as "04:59".
    static std::string GetMMSSString(int seconds);

    /// The whole seconds between two instants in Unix milliseconds, whichever is earlier.
    static int GetHadGoTime(int64_t now, int64_t start);

private:
    bool hadTimeGo = false;  // a countdown is running
    std::string Str;         // the last "full" text announced
    int64_t dueAt = 0;       // the network time at which the running period's point is due
    int hadGoTime = 0;       // whole seconds of the running period that the label has counted
    int timeIndex = 0;
};

}  // namespace pw
