// What the monkey has found where several screens meet.
#include "gameplay/level_test.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using Findings = LevelTest;

TEST_F(Findings, APressThatADialogOverTheHomeScreenLetsThroughStartsNoPlank) {
    StartAtLevel(20);
    robot.Tap(UIFormName::GamePlayForm, "Mask/HomeButton");
    robot.Wait(3);
    robot.Tap(UIFormName::MainForm, "BG/wheelBtn");
    robot.Wait(1.5);
    robot.Tap(UIFormName::FirstEndWheelForm, "Mask/Bg/OkBtn");
    // Presses a bare point of the screen instead of a named widget, so the press goes to whatever
    // lies there once OkBtn has been tapped.
    robot.Press({375, 667});
    robot.Wait(0.2);
    EXPECT_FALSE(Data().CarIsMove);
}

TEST_F(Findings, ADialogOpenedDuringAFallDoesNotOutlastTheLevel) {
    StartAtLevel(5);
    robot.DropPlank(0.04f);
    robot.Tap(UIFormName::GamePlayForm, "Mask/SetBtn");
    robot.AwaitCar();
    robot.Wait(3.5);
    robot.Tap(UIFormName::FailForm, "Mask/Bg/Close");
    robot.Wait(3);
    // ElementsAre wants exactly these two screens in this order, so a dialog left standing from
    // the level shows up as an extra entry.
    EXPECT_THAT(robot.Screens(), testing::ElementsAre(UIFormName::ToastForm, UIFormName::MainForm));
}

}  // namespace
}  // namespace pw
