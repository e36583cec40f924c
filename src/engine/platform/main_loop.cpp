#include "engine/platform/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/platform/application.h"
#include "engine/platform/display/window.h"
#include "engine/platform/input.h"

namespace pw {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kHiddenFrameRate = 10;

Clock::duration FrameLength(const Window& window) {
    const int target = Application::Settings().targetFrameRate;
    const int rate = !window.Visible() ? kHiddenFrameRate : target > 0 ? target : window.RefreshRate();
    return std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / rate));
}

/// The game has heard that it lost the focus, and does not want to run without.
bool Resting() {
    return !Application::Settings().runInBackground && !Input::HasFocus() && !Input::AnyPosted();
}

}  // namespace

void RunMainLoop(Window& window, const FrameRunner& runFrame) {
    const Action draw = [&window] {
        if (window.Visible()) window.Draw();
    };
    Clock::time_point last = Clock::now(), due = last;
    while (!Application::QuitRequested()) {
        window.Poll();
        const Clock::time_point now = Clock::now();
        if (Resting())
            draw();
        else
            runFrame(Seconds(now - std::exchange(last, now)).count(), draw);

        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FrameLength(window), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace pw
