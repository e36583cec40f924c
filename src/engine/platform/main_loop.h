#pragma once

#include <functional>

#include "engine/base/lifetime/callback.h"

namespace pw {

class Window;

/// Runs one frame that covers that much real time, calling `draw` at its drawing point.
using FrameRunner = std::function<void(double realSeconds, const Action& draw)>;

/// Runs frames at the target rate, sleeping in between, until the game is asked to quit.
void RunMainLoop(Window& window, const FrameRunner& runFrame);

}  // namespace pw
