/*
 * Holds the size and orientation of the game's picture for the run.
 */
#include "engine/platform/display/screen.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/platform/display/orientation.h"

namespace pw::Screen {
namespace {
RunValue<IVec2> screenSize(kDefaultSize);
RunValue<ScreenOrientation> turned;
}  // namespace

IVec2 Size() { return *screenSize; }

// Neither side falls below 1: (0, 500) becomes (1, 500).
void SetSize(IVec2 size) { *screenSize = glm::max(size, IVec2(1)); }

ScreenOrientation Orientation() { return *turned; }

void SetOrientation(ScreenOrientation orientation) {
    // Only a real change swaps the sides, 750 by 1334 into 1334 by 750.
    if (std::exchange(*turned, orientation) != orientation) SetSize({Height(), Width()});
}

}  // namespace pw::Screen
