/*
 * Checks the developer tools: frame and heap probes, the log collector, the overlay badge, the
 * console, the resource panels and the service form. The probes and the collector are tested
 * directly. The rest go through a robot that starts the game with the development setting, taps
 * controls by their paths and reads the texts shown. Helpers in the fixture start the game, open a
 * tool from the badge and run a search. Loaded objects are listed for the whole game, so tests
 * filter by name or compare sizes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "assets/game_data.h"
#include "devtools/console/log_collector.h"
#include "devtools/forms/service_select_form.h"
#include "devtools/overlay/probes.h"
#include "devtools/resources/resource_panel.h"
#include "devtools/resources/resource_search.h"
#include "engine/content/content.h"
#include "engine/content/templates.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/pictures/texture.h"
#include "engine/platform/application.h"
#include "engine/platform/display/screen.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "state/player/player_data.h"
#include "support/engine_test.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/tables/table_view.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kPanel = "Debug/Canvas_Dump_Res";
constexpr std::string_view kBadge = "Canvas_Debug:Badge";

TEST(FrameCounter, MeasuresEachPeriodAndCatchesUpWhenMadeLate) {
    EFPSCounter early(0.5f), late(0.5f);
    // Twenty frames fall into each half second, which gives 40 a second and 25 ms a frame.
    for (int frame = 1; frame <= 41; ++frame) early.Update(frame / 40.0);
    EXPECT_EQ(early.currentFPS, 40);
    EXPECT_NEAR(early.deltaTime, 25, 0.01);
    for (int frame = 0; frame < 20; ++frame) {
        // The first update comes at 10 s, when 20 periods of half a second are overdue. Each
        // update closes one of them with a single frame in it, and 1 / 0.5 is the 2 seen
        // throughout.
        late.Update(10 + frame / 60.0);
        EXPECT_EQ(late.currentFPS, 2);
    }
    EXPECT_THROW(EFPSCounter(0), std::invalid_argument);
}

TEST(HeapProbe, SeesAnAllocationInMebibytes) {
    const GCRuntime probe;
    const int64_t before = probe.used_size();
    const std::string block(32 << 20, 'x');
    EXPECT_NEAR(probe.used_size() - before, 32, 1);
    EXPECT_GE(probe.heap_size(), probe.used_size());
    // Gives the block a use, so that its allocation cannot be optimised away.
    EXPECT_EQ(block.find('y'), block.npos);
}

using LogCollectorThreaded = EngineTest;

TEST_F(LogCollectorThreaded, KeepsTheLatestLinesAndForwardsItsOwnOnlyWhenAsked) {
    EngineLog::SetEcho(false);
    LogCollector& log = LogCollector::Instance();
    log.Start();
    {
        const std::jthread writer([] {
            for (int i = 0; i < 300; ++i) EngineLog::Error(std::to_string(i));
        });
        // Read while the writer is still running, so the limit of 200 lines must hold at every
        // moment.
        EXPECT_LE(log.After(0).size(), 200u);
    }
    // The writer has been joined, so all 300 lines are in. The latest 200 are kept, and the oldest
    // of those is number 100.
    EXPECT_EQ(log.After(0).front().text, "100");

    std::vector<std::string> heard;
    const int listener =
        EngineLog::AddListener([&](LogLevel, std::string_view text) { heard.emplace_back(text); });
    // This line goes out to the engine log, which the collector itself listens to. It must not be
    // taken in a second time, so the lines after the first 300 are two and not three.
    log.Add(LogLevel::Info, "copied");
    log.SetForwarding(false);
    log.Add(LogLevel::Info, "kept");
    EngineLog::RemoveListener(listener);
    EXPECT_THAT(heard, ElementsAre("copied"));
    EXPECT_EQ(log.After(300).size(), 2u);
}

class DeveloperTools : public GameTest {
protected:
    void Launch() {
        // The setting has to be in place before the game starts.
        robot.Configure(Settings::kDevelopment, "1");
        SaveAtLevel(5);
        AwaitFirstScreen();
    }

    void RunTest(std::string_view caption) {
        // The badge opens the form with the test buttons, and each button is found by its caption.
        // The waits let the forms open before the next step.
        robot.Tap(kBadge);
        robot.Wait(0.5);
        robot.Tap(UIFormName::Canvas_Test, fmt::format("Mask/Bg/Tests/{}", caption));
        robot.Wait(0.5);
    }

    void Search(std::string_view filter) {
        robot.Require(Robot::Join(kPanel, "Header/Filter")).Get<InputField>()->SetText(filter);
        robot.Tap(kPanel, "Header/Search");
        // The list and its summary are read after this, once the panel has had time to fill them.
        robot.RunFrames(2);
    }

    CUITableView& Table() { return *robot.Require(kPanel).GetInTree<CUITableView>(); }
    std::string Summary() { return robot.Text(kPanel, "Header/Filter/Placeholder"); }
};

TEST_F(DeveloperTools, AreAbsentFromAnOrdinaryRun) {
    // Launch is left out here, so the game starts without the development setting.
    robot.Wait(1);
    EXPECT_FALSE(robot.Find(UIFormName::Canvas_Debug));
    EXPECT_FALSE(robot.Find("Debug/Console"));
}

TEST_F(DeveloperTools, TheOverlayShowsFiguresAndLeavesTheGamePlayable) {
    Launch();
    Application::Settings().targetFrameRate = -1;
    robot.Wait(1.1);
    EXPECT_NEAR(std::stoi(robot.Text("Canvas_Debug:Badge/Fps/Used")), 60, 2);
    // A target rate of -1 sets no figure of its own, and the badge shows 60 in its place.
    EXPECT_EQ(robot.Text("Canvas_Debug:Badge/Fps/Total"), "60");
    EXPECT_NEAR(std::stoi(robot.Text("Canvas_Debug:Badge/Heap/Used")), GCRuntime().used_size(), 2);
    EXPECT_GT(std::stoi(robot.Text("Canvas_Debug:Badge/Process/Used")), 0);
    EXPECT_EQ(robot.Text("Canvas_Debug:Badge/Version"), PlayerData::Intance().appVersionName);
    // The main form must still be among the things that can be pressed, or the overlay would be
    // swallowing its input.
    EXPECT_THAT(robot.Targets(), testing::Contains(testing::Field(
                                     &Robot::Target::path, StartsWith(std::string(UIFormName::MainForm)))));
}

TEST_F(DeveloperTools, TheBadgeIsDraggedNoFurtherThanTheEdgeAndADragIsNoTap) {
    Launch();
    Node& badge = robot.Require(kBadge);
    // The pointer goes to 745 on a window 750 wide, so the right edge of the badge stops at 750
    // while its height follows to 600. Letting go must not count as a tap, which would open the
    // test form.
    robot.Drag(robot.WindowRect(badge).Center(), {745, 600}, 0.2);
    EXPECT_NEAR(robot.WindowRect(badge).Max().x, 750, 0.5);
    EXPECT_NEAR(robot.WindowRect(badge).Center().y, 600, 0.5);
    EXPECT_FALSE(GetForm(UIFormName::Canvas_Test));
}

TEST_F(DeveloperTools, TheConsoleShowsTheLogAndFollowsItsEnd) {
    Launch();
    EngineLog::SetEcho(false);
    RunTest("显示日志控制台");
    for (int i = 0; i < 230; ++i) EngineLog::Warning(fmt::format("line <b>{}", i));
    robot.RunFrames(2);
    const std::string lines = "Debug/Console:Window/Lines/Viewport/Content";
    EXPECT_EQ(robot.Text(lines + "/#1"), "line <b>30");
    EXPECT_EQ(robot.Text(lines + "/#200"), "line <b>229");
    // The last row sits at the bottom of the window, so the view has followed the log to its end.
    EXPECT_NEAR(robot.WindowRect(robot.Require(lines + "/#200")).Max().y, 1306, 4);

    robot.Tap("Debug/Console:Window/Clear");
    // The child at index 0 is not a log line and survives the clearing, which is why the rows
    // above count from 1.
    EXPECT_EQ(robot.Require(lines).ChildCount(), 1);
    robot.Tap("Debug/Console:Window/Close");
    robot.Tap(UIFormName::Canvas_Test, "Mask/Bg/Close");
    RunTest("Google SDK");
    EXPECT_TRUE(robot.Sees("Debug/Canvas_GoogleSDK"));
    EXPECT_EQ(robot.Require("Canvas_Test:Mask/Bg/Tests").ChildCount(), 4) << "reopening adds no buttons";
}

TEST_F(DeveloperTools, TheResourcePanelFindsWhatIsLoadedOnAScreenThatItTurnsBack) {
    Launch();
    RunTest("资源检测");
    // The panel turns the screen on its side while it is open. The size is checked again at the
    // end, after closing has turned it back.
    EXPECT_EQ(Screen::Size(), IVec2(1334, 750));
    robot.Tap(kPanel, "Header/Kind");
    robot.Tap(kPanel, "Header/Kind/List/eTexture2D");
    EXPECT_EQ(robot.Text(kPanel, "Header/Kind/Text"), "eTexture2D");

    Texture::Load("UI/Icons/heart");  // 288 x 288 texels of four bytes
    // The filter is a regular expression: the dot stands for one letter and the dollar sign ties
    // the match to the end of the name.
    Search("Icons/he.rt$");
    // 288 * 288 * 4 is 331776 bytes, which is 324 KB.
    EXPECT_EQ(Summary(), "总数:1$324.00KB");
    EXPECT_EQ(robot.Text(kPanel, "Table/Viewport/Content/#0/Text"), "0.UI/Icons/heart 324.00KB,None");

    // The first filter is valid and matches nothing. The second is a broken expression, which also
    // gives an empty table and leaves a notice in the button list.
    for (const char* filter : {"no such name", "("}) {
        Search(filter);
        EXPECT_THAT(Summary(), StartsWith("总数:0$"));
        EXPECT_TRUE(Table().GetItems().empty());
    }
    EXPECT_THAT(robot.Text(kPanel, "Buttons/Viewport/Content/#1/Text"), HasSubstr("Not a valid filter"));

    robot.Tap(kPanel, "Header/Kind");
    robot.Tap(kPanel, "Header/Filter");
    EXPECT_FALSE(robot.Sees(kPanel, "Header/Kind/List")) << "a press elsewhere folds the list";

    robot.Require(kPanel).Get<UIDumpRes>()->ShowTexture2DSeer(Sprite::Load("UI/Icons/heart"));
    // The picture is shown at 192 units a side, not at its 288 texels, and a tap on it puts it
    // away.
    EXPECT_EQ(robot.Require(Robot::Join(kPanel, "Seer")).Rect().Size(), Vec2(192));
    robot.Tap(kPanel, "Seer");
    EXPECT_FALSE(robot.Sees(kPanel, "Seer"));
    robot.Tap(kPanel, "Header/Close");
    robot.RunFrames(2);
    EXPECT_EQ(Screen::Size(), IVec2(750, 1334));
}

TEST_F(DeveloperTools, BothPanelsListShadersFromLargeToSmall) {
    Launch();
    for (const auto& [name, bytes] : {std::pair("a", 10), {"b", 2048}, {"c", 10}})
        LoadedObjects::Note({LoadedKind::Shader, name, bytes});
    for (const std::string_view panel : {std::string_view("Debug/Canvas_Dump_AB"), kPanel}) {
        robot.Open(panel);
        robot.RunFrames(2);
        robot.Tap(panel, "Header/Shaders");
        // One panel lists shaders as soon as their button is pressed, while the other waits for a
        // search.
        if (panel != kPanel) robot.Tap(panel, "Header/Search");
        EXPECT_THAT(robot.Text(panel, "Header/Filter/Placeholder"), StartsWith("总数:3$"));
        // b is the largest and comes first. Its 2048 bytes read as 2.00KB.
        EXPECT_EQ(robot.Text(panel, "Buttons/Viewport/Content/#1/Text"),
                  "[<color=green>b</color>]2.00KB\nisSupported:True renderQueue:0");
    }
}

TEST_F(DeveloperTools, TheShaderListTellsWhichShadersTheRendererRefused) {
    constexpr int kProbePixels = 16;
    Launch();
    Content::Add("models/Probe.xml", "<Model><Box/></Model>");
    const std::pair<const char*, const char*> shaders[] = {
        {"Taken", "vec4 Shade(vec2 uv, vec4 color) { return color; }"}, {"Refused", "vec4 Shade("}};
    std::string probes;
    for (const auto& [name, source] : shaders) {
        Content::Add(fmt::format("shaders/{}.glsl", name), source);
        Content::Add(fmt::format("materials/{}.xml", name), fmt::format("<Material shader='{}'/>", name));
        probes +=
            fmt::format("<Node position='0 0 5'><MeshRenderer model='Probe' material='{}'/></Node>", name);
    }
    // The probes stand 500 units below the origin with a camera of their own, and each is 5 units
    // in front of it.
    Content::Add("templates/Probes.xml", "<Node position='0 -500 0'><Camera/>" + probes + "</Node>");
    const Ref<Node> probe = Templates::Instantiate("Probes");
    robot.RunFrames(1);
    // A shader is refused when it is first drawn with, so one small picture is drawn before the
    // panel is asked about it.
    Graphics::DrawCamera(*probe->Get<Camera>(), Texture::Create(kProbePixels, kProbePixels));
    ExpectFault("refuses Refused");

    robot.Open(kPanel);
    robot.RunFrames(2);
    // Anchored at the start and ended by the slash, the filter keeps the list to the two probes.
    robot.Require(Robot::Join(kPanel, "Header/Filter")).Get<InputField>()->SetText("^(Taken|Refused)/");
    robot.Tap(kPanel, "Header/Shaders");
    EXPECT_THAT(robot.Text(kPanel, "Buttons/Viewport/Content/#1/Text"),
                testing::AllOf(HasSubstr("Taken/"), HasSubstr("isSupported:True")));
    EXPECT_THAT(robot.Text(kPanel, "Buttons/Viewport/Content/#2/Text"),
                testing::AllOf(HasSubstr("Refused/"), HasSubstr("isSupported:False")));
}

TEST_F(DeveloperTools, AnUnloadedTemplateLeavesTheListAndAMissingPartIsAFault) {
    robot.Boot();
    // The panel component sits on a bare form without the controls it looks for, which must raise
    // a fault.
    Content::Add("templates/Bare.xml", R"(<Node use="UI/Kit/Form"><UIDumpAB/></Node>)");
    robot.Open("Bare");
    ExpectFault("lacks a part");
    EXPECT_EQ(FindLoaded(enResType::ePrefab, "^Bare$").size(), 1u);
    Templates::Unload("Bare");
    // The list shows what is loaded now, so the template must vanish from it once unloaded.
    EXPECT_TRUE(FindLoaded(enResType::ePrefab, "^Bare$").empty());
}

TEST_F(DeveloperTools, TheServiceFormStoresOnlyWhatWasChosen) {
    constexpr std::string_view kForm = "Debug/Canvas_ServiceSelect";
    Launch();
    int calls = 0;
    OpenForm<ServiceSelectForm>(kForm)->SetCallBack([&] { ++calls; });
    robot.RunFrames(2);
    const auto choose = [&](std::string_view toggle) {
        robot.Tap(kForm, fmt::format("Canvas/Frame/{}", toggle));
        robot.Tap(kForm, "Canvas/Frame/BtnOK");
        // Gives the stored service and resource types after the press on OK.
        return std::pair(GameDataMgr::Instance().ServiceType, GameDataMgr::Instance().ResourceType);
    };
    // The service becomes 3 and the resource type keeps its 1, because no resource was chosen. The
    // next choice changes just the resource, and the third just the service.
    EXPECT_EQ(choose("ServiceContainer/Debug"), std::pair(3, 1));
    EXPECT_EQ(choose("ResouceContainer/LocalRes"), std::pair(3, 0));
    EXPECT_EQ(choose("ServiceContainer/Release"), std::pair(4, 0));
    // Each press on OK calls back once and leaves the form open, so three choices make three
    // calls.
    EXPECT_EQ(calls, 3);
    robot.Tap(kForm, "Canvas/Frame/Close");
    EXPECT_FALSE(GetForm(kForm));
    EXPECT_EQ(ServiceSelectForm::ReplaceSpaceTxt(" a\r\nb \nc"), "abc");
}

}  // namespace
}  // namespace pw
