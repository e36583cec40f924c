/*
 * Checks the curtain that hides a change of screen. The first test samples how much of the window
 * its panels cover at the moment of the switch and times its closing; the second follows two guide
 * dialogs through it to the home screen.
 */
#include "engine/platform/display/screen.h"
#include "state/player/player_data.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/curtain_switch.h"

namespace pw {
namespace {

constexpr std::string_view kCurtain = UIFormName::ChangeSenece;

class Curtain : public GameTest {
protected:
    /// How many of 21 by 3 points, spread from edge to edge, lie under a panel.
    int Covered() {
        // Each point counts once however many panels overlap it, so full cover is 63. Row 10,
        // column 1 on a 750 by 1334 screen is the point (375, 667).
        int covered = 0;
        for (int row = 0; row <= 20; ++row)
            for (int column = 0; column <= 2; ++column) {
                const Vec2 point = Vec2(column / 2.f, row / 20.f) * Vec2(Screen::Size());
                covered += std::ranges::any_of(
                    robot.Require(Robot::Join(kCurtain, "Mask")).Children(),
                    [&](Ref<Node> panel) { return robot.WindowRect(*panel).Contains(point); });
            }
        return covered;
    }
};

TEST_F(Curtain, HidesTheSwitchOnEveryShapeOfScreenAndClosesItself) {
    StartAtLevel(1);
    for (const IVec2& size : {IVec2(750, 1334), IVec2(1080, 2520), IVec2(1536, 2048), IVec2(1920, 1080)}) {
        Screen::SetSize(size);
        int coveredAtSwitch = 0;
        // The callback runs during the wait below, not at once; a result of 0 would also mean that
        // it never ran.
        SwitchBehindCurtain([&] { coveredAtSwitch = Covered(); });
        EXPECT_EQ(Covered(), 0) << size.x;
        robot.Wait(1.85);
        EXPECT_EQ(coveredAtSwitch, 21 * 3) << size.x;
        EXPECT_TRUE(robot.Sees(kCurtain));
        robot.Wait(0.1);
        EXPECT_FALSE(robot.Sees(kCurtain));
    }
}

TEST_F(Curtain, TheGuideDialogsLeadHomeAndLeaveTheNextLevelToBeBuilt) {
    StartAtLevel(1);
    for (const auto dialog : {UIFormName::GuideMainForm, UIFormName::GuideWheelForm}) {
        // Cleared in each round, or the value left by the first dialog would satisfy the check for
        // the second.
        PlayerData::Intance().GameSuccessClose = false;
        OpenForm(dialog);
        robot.Wait(0.3);
        robot.Tap(dialog, "Mask/Bg/OKBtn");
        robot.Wait(2);
        EXPECT_FALSE(robot.Sees(dialog));
        EXPECT_FALSE(robot.Sees(UIFormName::GamePlayForm));
        EXPECT_TRUE(robot.Sees(UIFormName::MainForm, "BG/PlayBtn"));
        EXPECT_TRUE(PlayerData::Intance().GameSuccessClose);
    }
}

}  // namespace
}  // namespace pw
