#pragma once

#include "engine/base/lifetime/callback.h"
#include "engine/engine.h"

namespace pw {

struct GameOptions {
    EngineOptions engine;

    /// Runs when the save is open and the stand-ins are up, before any game code. Here the driver and
    /// the tests record calls, replace Java methods and prepare the save.
    Action beforeFirstScene;
};

/// One run of the game, from boot to quit, under the current settings. A process has one at a time.
class Game {
public:
    /// Boots as far as the end of the start step: the managers exist, and the launch state has been
    /// entered. Throws when the content or the save cannot be opened.
    explicit Game(const GameOptions& options = {});

    /// Runs one frame that covers that much real time; `draw`, if any, is called at the drawing point.
    void RunFrame(double realSeconds, const Action& draw = {}) { engine_.RunFrame(realSeconds, draw); }

private:
    Engine engine_;
};

}  // namespace pw
