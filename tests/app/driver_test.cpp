/*
 * Sends text commands to the game's driver and checks the JSON that comes back, along with the
 * effect on the game. The commands are bound to the fixture's robot, so a test can mix them with
 * direct calls to it. Some work without a running game, others need a boot first.
 */
#include "app/driver/game_commands.h"
#include "engine/base/time.h"
#include "engine/bridge/java.h"
#include "engine/content/content.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/input/click_binding.h"

namespace pw {
namespace {

class Driver : public GameTest {
protected:
    Commands commands = GameCommands(robot);
};

TEST_F(Driver, PreferencesAreSetBeforeBootAndOutliveARelaunch) {
    const std::pair<std::string, Preference> cases[] = {{"7", 7}, {"1.5", 1.5f}, {"\"a b\"", "a b"}};
    // The first character of the JSON tells the keys apart: key7, key1 and, for the text, a key
    // that ends in a quotation mark.
    for (const auto& [json, value] : cases) commands.Run("set key" + json.substr(0, 1) + " " + json);
    // A list is no valid preference: the command is refused and stores nothing.
    EXPECT_FALSE(commands.Run("set list [1]").At("ok").AsBool());
    EXPECT_TRUE(commands.Run("get list").At("value").IsNull());
    EXPECT_FALSE(robot.IsRunning());

    robot.Boot();
    Relaunch();
    for (const auto& [json, value] : cases) {
        // The type must survive as well as the value, so 7 stays a whole number and 1.5 a float.
        EXPECT_EQ(Preferences::Get("key" + json.substr(0, 1)), value);
        EXPECT_EQ(commands.Run("get key" + json.substr(0, 1)).At("value").Dump(), json);
    }
}

TEST_F(Driver, TheClockMovesWithoutFramesAndGoesOnAfterARelaunch) {
    robot.Boot();
    const int64_t start = WallClock::UnixMillis(), frames = Time::FrameCount();
    commands.Run("clock 3600");
    EXPECT_EQ(Time::FrameCount(), frames);
    Relaunch();
    // The match is exact: the relaunch adds no millisecond of its own to the 3600 seconds.
    EXPECT_EQ(WallClock::UnixMillis() - start, 3'600'000);
}

TEST_F(Driver, OpensAFormThroughTheManagerAndTapsIt) {
    robot.Boot();
    Content::Add("templates/Test/Form.xml", R"(<Node use="UI/Kit/Form"><CUIForm priority="Loading"/>
        <Node name="Go" at="100 0"><Image/></Node></Node>)");
    // The path is in lower case on purpose of the check below, which finds the form under its
    // proper name.
    commands.Run("open test/form");
    ASSERT_TRUE(GetForm("Test/Form"));
    UIEventListener::AddOnClickListener(robot.Find("Test/Form:Go"),
                                        [](const PointerEvent&) { CloseForm("Test/Form"); });
    // The node lies 100 to the right of the middle of a 750 by 1334 screen: 375 + 100 = 475, and
    // 1334 / 2 = 667.
    EXPECT_THAT(commands.Run("targets").Dump(),
                testing::HasSubstr(R"({"path":"Test/Form:Go","x":475,"y":667})"));
    robot.Tap("Test/Form", "Go");
    robot.RunFrames(1);
    EXPECT_FALSE(robot.Find("Test/Form"));
    EXPECT_FALSE(commands.Run("open No/Such").At("ok").AsBool());
}

TEST_F(Driver, CallsAreListedOnceWithoutThePollingOfTheClock) {
    // Takes whatever was listed before, so that the next answer holds only the calls made below.
    commands.Run("calls");
    for (const char* method : {"getNetTimeStamp", "greet"}) {
        Java::Define("a.B", method, [](const JavaArgs&) { return JavaValue(); });
        Java::Call("a.B", method, {"x", 2});
    }
    EXPECT_EQ(commands.Run("calls").At("calls").Dump(),
              R"([{"class":"a.B","method":"greet","args":["x",2]}])");
    // Reading the list has emptied it.
    EXPECT_EQ(commands.Run("calls").At("calls").Dump(), "[]");
}

TEST_F(Driver, TheLevelIsReportedWithWhetherAPressWouldReachIt) {
    SaveAtLevel(1);
    // No car is reported until the level has been reached.
    EXPECT_TRUE(commands.Run("level").At("car").IsNull());
    robot.AwaitTurn();
    const Json level = commands.Run("level");
    EXPECT_THAT(level.At("mountains").Dump(),
                testing::HasSubstr(R"({"position":[0,0,6],"heading":-90,"box":true})"));
    EXPECT_EQ(level.At("hinge").Dump(), "[0,0,0.7]");
    EXPECT_TRUE(level.At("ready").AsBool());

    commands.Run("open Resident/Canvas_SettingForm");
    robot.Wait(0.5);
    // The level is still there, but the open form would take the press.
    EXPECT_FALSE(commands.Run("level").At("ready").AsBool());
}

}  // namespace
}  // namespace pw
