#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/driver/game_robot.h"
#include "engine/base/temporary_folder.h"
#include "monkey/dice.h"
#include "standin/server/standin_server.h"

namespace pw {

/// One player who does things at random, on a save and a server of their own. The seed decides everything.
class Monkey {
public:
    explicit Monkey(uint64_t seed);
    ~Monkey();

    /// Acts so many times, and now and then has the robot find its way back to play. Throws when it cannot,
    /// and on a fault or a state that cannot be right.
    void Play(int actions);

    /// Who the player is and what they did last, for the report of a finding.
    std::string Story();

    /// How often the robot has found its way back.
    int Returns() const { return returns_; }

    /// How many states the robot has found its way back from, as told apart by StateNow().
    int States() const { return static_cast<int>(states_.size()); }

    /// Hears of every screen that an action leaves showing.
    std::function<void(const std::string&)> onScreen;

private:
    void ChoosePlayer();
    void MakeRich(int level);
    void Act();
    void Check();
    std::string StateNow();
    void ReturnToPlay(const std::string& from);
    void CheckInPlay();
    Decimal ServerBalance();
    void Note(std::string what);
    Vec2 AnyPoint();
    std::optional<Robot::Target> PickButton();
    void Click(Vec2 point);

    // The actions.
    void TapButton();
    void TapButtonTwice();
    void TapAnywhere();
    void Hold();
    void AimPlank();
    void Drag();
    void PressOrRelease();
    void Back();
    void Type();
    void ChangeFocus();
    void ChangeAds();
    void JumpClock();
    void UpsetServer();
    void CalmServer();
    void Wait();
    void Relaunch();

    Dice dice_;
    TemporaryFolder folder_;
    StandinServer server_;
    GameRobot robot_;

    std::string player_;
    std::deque<std::string> lastActions_;
    std::map<std::string, int> taps_;  // by button
    std::set<std::string> states_;     // which the way back to play has been tried from
    int returns_ = 0, level_ = 0;
    bool replyMayBeLost_ = false;  // the server may have paid out without the game hearing of it
};

}  // namespace pw
