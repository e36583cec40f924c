#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/driver/game_robot.h"
#include "engine/base/temporary_folder.h"

namespace pw::bench {

/// One run of the game on a fresh save, with the robot at it.
class Player {
    TemporaryFolder save_;

public:
    Player();

    /// Launches as a player of that level, and goes on until the level takes a press.
    void StartAt(int level);

    /// Plays on, through all that opens on the way, until that level takes a press.
    void PlayTo(int level);

    /// Opens every screen that is made for players, calls `look` on each, and closes it again.
    /// `opening` is called before each.
    void VisitEveryScreen(const std::function<void()>& opening,
                          const std::function<void(const std::string&)>& look);

    GameRobot robot;
};

}  // namespace pw::bench
