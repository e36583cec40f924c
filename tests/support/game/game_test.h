#pragma once

#include <functional>

#include "app/driver/game_robot.h"
#include "standin/server/standin_server.h"
#include "support/engine_test.h"

namespace pw {

/// The real game on a temporary save, in English, seeded and on a simulated clock. It boots when the robot
/// first needs it: until then `robot.Store` and `robot.Configure` prepare the run, and game code may not be
/// called. A fault left in the list fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Quits and boots again on the same save and server.
    void Relaunch();

    /// Quits, then has `play` boot and play the game in a child process, which is killed as a phone's system
    /// ends a game: all that is left is what its last frame committed. The next use of the robot boots
    /// again on that save, with the same server. Fails when the child faults or cannot play.
    void PlayAndKill(const std::function<void()>& play);

    /// Has `play` play, then ends the game as a player's quit does or, when `killed`, as PlayAndKill does.
    void PlayAndEnd(bool killed, const std::function<void()>& play);

    /// Before the boot: makes the save that of a player at this level, with every guide behind them.
    void SaveAtLevel(int level);

    /// Runs until the loading form has gone, and the first screen shows.
    void AwaitFirstScreen();

    /// Launches on such a save, and goes on until the level takes a press.
    void StartAtLevel(int level);

    TemporaryFolder folder;
    StandinServer server;
    GameRobot robot;
};

}  // namespace pw
