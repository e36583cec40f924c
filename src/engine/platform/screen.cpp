/*
 * Keeps the screen size, raising either side below 1 to 1 when set.
 */
#include "engine/platform/screen.h"

#include "engine/base/per_run.h"

namespace pw::Screen {
namespace {
RunValue<IVec2> screenSize(kDefaultSize);
}

IVec2 Size() { return *screenSize; }

void SetSize(IVec2 size) { *screenSize = glm::max(size, IVec2(1)); }

}  // namespace pw::Screen
