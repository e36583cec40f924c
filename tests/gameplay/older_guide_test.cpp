/*
 * Plays the older guide through the real game, where a stored key records how far the player has
 * come. The first test checks how closing a step moves that key. The others let the guide play a
 * plank, once by a long hold and once by taps on its mask, and check that the car reaches the
 * second mountain.
 */
#include "gameplay/guide/older/guide_steps.h"
#include "gameplay/level/mountain.h"
#include "state/player/player_data.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr std::string_view kHud = UIFormName::GamePlayForm;

using OlderGuide = GameTest;

TEST_F(OlderGuide, AStepThatHasBeenPassedIsIgnored) {
    robot.Boot();
    const struct {
        int stored, closed, becomes;
    } cases[] = {{0, 1, 2}, {1, 1, 2}, {2, 1, 2}, {2, 2, 3}, {3, 1, 3}, {3, 2, 3}, {1, 3, 1}};
    // Closing step 1 or 2 stores the larger of the present key and the next step, so progress
    // never goes back: 3 stays 3 when 1 is closed. Closing step 3 changes nothing.
    for (const auto& [stored, closed, becomes] : cases) {
        SetGuideKey(GuideStep(stored));
        GuideManager::Intance().CloseGuide(GuideStep(closed));
        EXPECT_EQ(GuideKey(), GuideStep(becomes)) << stored << " " << closed;
    }
}

TEST_F(OlderGuide, TheRingStopsThePlankAtItsIdealLength) {
    StartAtLevel(1);
    SetGuideKey(GuideStep::gamePlayGuide);
    GuideManager::Intance().OpenGuide(GuideStep::gamePlayGuide);
    EXPECT_EQ(robot.Text(kHud, "Mask/pointP/Text"), "Hold until the ring is full");

    robot.Press({375, 700});
    robot.Wait(1.9);
    EXPECT_EQ(robot.Text(kHud, "Mask/pointP/Text"), "Now let go!");
    robot.Release();
    robot.Wait(2);
    EXPECT_EQ(PlayerData::Intance().NowCarStopMTId, 2);
    EXPECT_EQ(GuideKey(), GuideStep::end);
    EXPECT_FALSE(robot.Sees(kHud, "Mask/maskTochu"));
    EXPECT_FALSE(robot.Sees(kHud, "Mask/pointP"));
}

TEST_F(OlderGuide, TheMaskPlaysAPlankInThreeTaps) {
    StartAtLevel(1);
    gamePlayGuideStep step;
    step.GuideStart();
    step.GuideStepMask = OpenForm(UIFormName::GuideStepMask);
    step.GuideStepMaskDo();
    PlayerData::Intance().gamePlayGuideStep = &step;
    for (int tap = 0; tap < 3; ++tap) {
        step.MaskBtnOnclicke();
        robot.Wait(2.1);
    }
    EXPECT_EQ(PlayerData::Intance().NowCarStopMTId, 2);
    // The player data still points at the step, which lives on this stack frame, so the game has
    // to quit before the test returns.
    robot.Quit();
}

}  // namespace
}  // namespace pw
