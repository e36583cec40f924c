/*
 * Runs the robot's text commands against small forms and checks their JSON answers. The fixture
 * binds the commands to the test's robot, and Ask gives an answer as text for exact comparison,
 * while one test reads single fields from the JSON. Side effects are checked too: clicks on
 * buttons, typed text and the number of frames a command takes.
 */
#include "engine/base/time.h"
#include "engine/robot/commands.h"
#include "engine/ui/controls/button.h"
#include "support/ui_test.h"

namespace pw {
namespace {

using testing::HasSubstr;

class RobotCommands : public UiTest {
protected:
    RobotCommands() { AddRobotCommands(commands, robot); }
    std::string Ask(std::string_view line) { return commands.Run(line).Dump(); }

    Commands commands;
};

TEST_F(RobotCommands, ListsAndTapsOnlyWhatAFingerReaches) {
    // A hidden screen, which the list of screens must leave out.
    Show("<Node name='Old'/>")->SetActive(false);
    // Lid covers 100 to each side of the middle and so hides the first B. The second, 200 higher,
    // stays free. Its name is shared, so it is listed by its index, #1 counted from zero, at y 667
    // - 200 = 467.
    const Ref<Node> form = Show(R"(<Node name="B"><Image/><Button/></Node>
        <Node name="B" at="0 200"><Image/><Button/></Node><Node name="Lid" size="200"><Image/></Node>)");
    int clicks = 0;
    for (const auto& button : form->GetAllInTree<Button>()) button->clicked.Add([&] { ++clicks; });

    EXPECT_EQ(Ask("screens"), R"({"ok":true,"screens":["Inline"]})");
    EXPECT_EQ(Ask("targets"), R"({"ok":true,"targets":[{"path":"Inline:#1","x":375,"y":467}]})");
    // The screen is found in lower case as well, but the first B lies under Lid, so the tap is
    // refused with the name of what is in the way.
    EXPECT_THAT(Ask("tap inline:B"), HasSubstr("hits Inline:Lid"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Ask("tap Inline:#1"), R"({"ok":true})");
    EXPECT_EQ(clicks, 1);
}

TEST_F(RobotCommands, DescribesANodeAndTypesIntoAField) {
    Show(R"(<Node name="My field" at="25 17" size="400 100"><Image sprite="UI/Kit/input_box"/><InputField/>
              <Node name="Text" anchor="stretch"><Label/></Node></Node>)");
    // The two spaces in "a  b" must survive the splitting of the line. The short wait runs a
    // frame, in which the field takes the text.
    for (const char* line : {"until Inline:My field 1", "tap Inline:My field", "type a  b", "wait 0.001"})
        Ask(line);
    const Json node = commands.Run("node /Inline/My field");
    EXPECT_EQ(node.At("text"), Json("a  b"));
    EXPECT_EQ(node.At("sprite"), Json("UI/Kit/input_box"));
    // The centre is 375 + 25 and 667 - 17, that is 400, 650. Taking off half the size gives the
    // corner 200, 600.
    EXPECT_EQ(node.At("rect"), Json::Array({200.f, 600.f, 400.f, 100.f}));
    EXPECT_EQ(node.At("children"), Json::Array({"Text"}));
}

TEST_F(RobotCommands, WaitsWholeFrames) {
    // At 60 frames a second 0.51 seconds are 30.6 frames, rounded up to 31. A node that is already
    // there costs no frame, and one that never comes costs the whole second.
    const std::pair<const char*, int> cases[] = {{"wait 0", 0},
                                                 {"wait 0.0001", 1},
                                                 {"wait 0.51", 31},
                                                 {"until /EventSystem", 0},
                                                 {"until /Nothing 1", 60}};
    for (const auto& [line, frames] : cases) {
        const int64_t before = Time::FrameCount();
        Ask(line);
        EXPECT_EQ(Time::FrameCount() - before, frames) << line;
    }
}

TEST_F(RobotCommands, BadLinesFailWithAReason) {
    // Each bad line must come back as an answer, not an exception. That includes one with a byte
    // that is not valid UTF-8.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "press 1",
                             "press 1e300 1", "tap /EventSystem", "tap :", "node /", "focus maybe", "draw 0",
                             "until /Nothing 0", "shot /no/such/folder.png", "node \xff"})
        EXPECT_THAT(Ask(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
}

}  // namespace
}  // namespace pw
