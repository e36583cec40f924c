#include "engine/platform/display/screen.h"
#include "support/game/game_test.h"

namespace pw {
namespace {

using Kit = GameTest;

// Leaves its picture for whoever changes the kit to look at.
TEST_F(Kit, TheSamplerDrawsWithoutAFault) {
    robot.Open("Test/KitSampler");
    Screen::SetSize({2250, 1334});
    robot.Wait(0.5);
    robot.Shot(PictureFile(folder, "kit.png"));
    EXPECT_THAT(robot.TakeFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace pw
