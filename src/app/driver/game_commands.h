#pragma once

#include "engine/robot/commands.h"

namespace pw {

class GameRobot;

/// Every command of docs/driver.md but "quit". The robot must outlive them.
Commands GameCommands(GameRobot& robot);

}  // namespace pw
