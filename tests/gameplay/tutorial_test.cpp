/*
 * Plays the new player's guide through the robot: two spoken lines, then the rules form, then a
 * level that can be crossed. AwaitLine and GoOn step through the lines, CloseRules ends the rules,
 * and ExpectPlayable checks the state that the guide must leave behind. Progress lives in stored
 * preferences, so tests also relaunch between steps or store a step to start from.
 */
#include "gameplay/guide/tutorial/tutorial.h"

#include "engine/graphics/camera.h"
#include "gameplay/level/mountain.h"
#include "state/player/player_data.h"
#include "support/game/game_test.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr std::string_view kLines = UIFormName::NewGuideForm;
constexpr std::string_view kRules = UIFormName::GuideWacth;
constexpr std::string_view kHud = UIFormName::GamePlayForm;

class Tutorial : public GameTest {
protected:
    // Right after GoOn the button of the line before may still be in sight, so the half second
    // lets the next text take its place before it is read.
    std::string AwaitLine() {
        robot.Until(Robot::Join(kLines, "BG/Btn"));
        robot.Wait(0.5);
        return robot.Text(kLines, "BG/Npc/Text");
    }
    void GoOn() { robot.Tap(kLines, "BG/Btn"); }

    // Waits for the button instead of tapping at once, because a first reading shows it only after
    // about three seconds.
    void CloseRules() {
        robot.Tap(*robot.Until(Robot::Join(kRules, "Mask/Bg/closeBtn")));
        robot.Wait(1);
        EXPECT_FALSE(robot.Sees(kRules));
    }

    // Call this last: the car must still stand at the origin when its position is checked, and
    // Cross then takes it on to mountain 2.
    void ExpectPlayable() {
        EXPECT_FALSE(robot.Sees(kLines));
        EXPECT_LT(glm::length(Player().car->Position()), 0.01f);
        EXPECT_TRUE(Player().NowLeveMountainList.back()->SupplyBox->Active());
        robot.Cross();
        EXPECT_EQ(Player().NowCarStopMTId, 2);
    }

    static PlayerData& Player() { return PlayerData::Intance(); }
};

TEST_F(Tutorial, LeadsAFreshInstallToItsFirstPlank) {
    EXPECT_TRUE(AwaitLine().starts_with("Hi there!"));
    EXPECT_FALSE(robot.Sees(kHud));
    EXPECT_FALSE(Player().NowLeveMountainList.back()->SupplyBox->Active());

    GoOn();
    EXPECT_TRUE(AwaitLine().starts_with("Bridge each gap"));
    EXPECT_FALSE(robot.Find("NPC/NPC"));
    EXPECT_THROW(robot.Tap(kHud, "Mask/HomeButton"), RobotError);

    GoOn();
    robot.Until(kRules);
    EXPECT_TRUE(Player().car->Child("jiantou")->Active());
    CloseRules();
    ExpectPlayable();
    EXPECT_EQ(Player().Strength(), 14);
    EXPECT_EQ(robot.Stored("NewGuideStep"), Preference(3));
    EXPECT_EQ(robot.Stored("guideKey"), Preference(3));
    EXPECT_EQ(robot.Stored("hadShowGuidWatch"), Preference(1));
}

TEST_F(Tutorial, TheGuideWavesAtTheCamera) {
    AwaitLine();
    const Ref<Camera> camera = Camera::Main();
    const Node& role = robot.Require("NPC/NPC:role");
    EXPECT_GT(glm::dot(role.Forward(), camera->GetNode().Forward()), 0.99f);

    const Node& hand = *role.Child("Body/RightArm/Hand");
    // The bounds start at opposite ends of the viewport, so that samples inside it narrow them.
    // Twelve samples over 0.6 s must differ by more than 3% of the width.
    float least = 1, most = 0;
    for (int i = 0; i < 12; ++i) {
        robot.Wait(0.05);
        const Vec3 fingers = camera->WorldToViewport(hand.ToWorld({0, -0.8f, 0}));
        EXPECT_GT(fingers.y, camera->WorldToViewport(role.Child("Body/Head")->Position()).y);
        least = std::min(least, fingers.x);
        most = std::max(most, fingers.x);
    }
    EXPECT_GT(most - least, 0.03f);
    EXPECT_GT(least, 0.2f);
    EXPECT_LT(most, 0.8f);
}

TEST_F(Tutorial, GoesOnAfterAQuitAtEveryStep) {
    AwaitLine();
    Relaunch();
    EXPECT_TRUE(AwaitLine().starts_with("Hi there!"));
    GoOn();

    Relaunch();
    EXPECT_TRUE(AwaitLine().starts_with("Bridge each gap"));
    GoOn();
    // Noted before the relaunch, since resuming at the rules must not charge energy again.
    const int energy = Player().Strength();

    Relaunch();
    ASSERT_EQ(NewGuideManager::GetGuideStep(), NewGuuidStep::CarMove);
    CloseRules();
    EXPECT_EQ(Player().Strength(), energy);
    ExpectPlayable();
}

TEST_F(Tutorial, LiesUnderOtherScreensAndOutlastsALevelBuiltAnew) {
    robot.Wait(4.2);
    robot.Open(UIFormName::PhoneBootForm);
    robot.Wait(0.3);
    robot.Tap(UIFormName::PhoneBootForm, "Mask/Bg/Close");
    EXPECT_TRUE(AwaitLine().starts_with("Hi there!"));
    GoOn();
    AwaitLine();
    GoOn();
    CloseRules();
    ExpectPlayable();
}

TEST_F(Tutorial, ShowsTheRulesOnlyOnce) {
    // With step 2 stored and the rules marked as shown, the guide must finish without a tap, hence
    // the wait on IsFinished.
    robot.Store("NewGuideStep", 2);
    robot.Store("hadShowGuidWatch", 1);
    ASSERT_TRUE(robot.RunUntil(NewGuideManager::IsFinished));
    robot.Wait(0.5);
    EXPECT_FALSE(robot.Sees(kRules));
    ExpectPlayable();
}

TEST_F(Tutorial, OnlyTheFirstReadingOfTheRulesTakesThreeSeconds) {
    StartAtLevel(1);
    robot.Store("GuideWachFirst", 0);
    robot.Tap(kHud, "Mask/HowToPlayBtn");
    // At 2.5 s of the three, half a second is left and the label rounds it up to 1. At 3.2 s the
    // close button has come.
    robot.Wait(2.5);
    EXPECT_FALSE(robot.Sees(kRules, "Mask/Bg/closeBtn"));
    EXPECT_EQ(robot.Text(kRules, "Mask/Bg/Waiting/Text"), "Got it(1)");
    robot.Wait(0.7);
    EXPECT_EQ(robot.Text(kRules, "Mask/Bg/closeBtn/Text"), "Got it");
    CloseRules();

    robot.Tap(kHud, "Mask/HowToPlayBtn");
    EXPECT_TRUE(robot.Sees(kRules, "Mask/Bg/closeBtn"));
}

}  // namespace
}  // namespace pw
