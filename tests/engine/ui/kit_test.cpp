#include <fstream>

#include "engine/content/templates.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/screen.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using Kit = EngineTest;

// Leaves its picture in the temporary folder, for whoever changes the kit to look at.
TEST_F(Kit, TheSamplerDrawsWithoutAFault) {
    Screen::SetSize({2250, 1334});
    ASSERT_TRUE(Templates::Instantiate("Test/KitSampler"));
    RunSeconds(0.5);
    Label::CheckAll();
    std::ofstream(testing::TempDir() + "plankway_kit.png", std::ios::binary)
        << Graphics::Capture()->EncodePng();
    ExpectNoFaults();
}

}  // namespace
}  // namespace pw
