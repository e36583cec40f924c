#include <thread>

#include "engine/base/time.h"
#include "engine/bridge/java.h"
#include "engine/content/content.h"
#include "engine/data/json.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/robot/robot.h"
#include "engine/settings.h"
#include "engine/ui/events/event_system.h"
#include "standin/sdk/standin_sdk.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPortal = "com.qv.baselib.base.portal.PortalTool";
constexpr const char* kBase = "com.qv.baselib.base.portal.PortalBaseTool";
constexpr const char* kFiles = "com.game.gamelib.io.FileUtils";
constexpr const char* kUtils = "com.game.gamelib.utils.AndroidUtils";

class SdkThreaded : public EngineTest {
protected:
    SdkThreaded() { Node::Create("Input")->Add<EventSystem>(); }

    /// Notes each call in `heard`. In lockstep the main thread waits meanwhile.
    JavaValue Listener() {
        return MakeJavaProxy("Listener",
                             [this, main = std::this_thread::get_id()](auto method, const JavaArgs& args) {
                                 EXPECT_NE(std::this_thread::get_id(), main);
                                 Json written = Json::Array();
                                 for (const JavaValue& arg : args) written.Add(arg.ToJson());
                                 // A call is kept as its name and its arguments in JSON, as in
                                 // adClose[true,1].
                                 heard.push_back(std::string(method) + written.Dump());
                                 return JavaValue();
                             });
    }

    void Show(const char* method) { Java::Call(kPortal, method, {true, "entrance", Listener()}); }
    std::string Ask(const char* method) { return Java::Call(kBase, method).As<std::string>(); }

    std::vector<std::string> Heard() {
        RunSeconds(0.2);
        return std::exchange(heard, {});
    }

    std::optional<StandinSdk> sdk{StandinSdk::Options{folder.Path()}};
    Robot robot{[this](double seconds, const Action& draw) { engine->RunFrame(seconds, draw); }};
    std::vector<std::string> heard;
};

TEST_F(SdkThreaded, AnAdvertisementGivesTheFocusBackAfterItsOutcome) {
    Show("showRewardAD");
    RunFrames(2);
    // After two frames the outcome is there but the focus is not: the reward is heard before the
    // focus returns.
    EXPECT_THAT(heard, ElementsAre("adClose[true,1]"));
    EXPECT_FALSE(Input::HasFocus());
    Heard();
    EXPECT_TRUE(Input::HasFocus());

    sdk->SetAdMode(AdMode::Skip);
    // The last argument of a rewarded advertisement is 1 if watched and 0 if skipped; a
    // full-screen video reports no such number, and a survey that is not finished reports an empty
    // id.
    for (const char* method : {"showRewardAD", "showFullVideoAD", "showPollfish"}) Show(method);
    sdk->SetSurveysAvailable(false);
    Show("showPollfish");
    EXPECT_THAT(Heard(), ElementsAre("adClose[true,0]", "adClose[true]", R"(pollfishClose[false,""])",
                                     "pollfishNoLoaded[]"));
    EXPECT_TRUE(Input::HasFocus());
}

TEST_F(SdkThreaded, TheAdvertisementPageRewardsOnlyAfterItsCountdown) {
    sdk->SetAdMode(AdMode::Show);
    Show("showRewardAD");
    robot.Wait(2.5);
    robot.Tap("Standin/RewardedAd:Close");
    EXPECT_THAT(Heard(), ElementsAre("adClose[true,0]"));

    Show("showRewardAD");
    // The first page stays open. The second request is answered at once with 0, and the first
    // still ends with its own 1.
    Show("showRewardAD");
    EXPECT_THAT(Heard(), ElementsAre("adClose[true,0]")) << "the second has no room";
    robot.Tap(*robot.Until("Standin/RewardedAd:Bg/Done/Continue", 3));
    EXPECT_THAT(Heard(), ElementsAre("adClose[true,1]"));

    Show("showFullVideoAD");
    EXPECT_THAT(robot.TakeFaults(), IsEmpty());
    robot.Back();
    EXPECT_THAT(Heard(), ElementsAre("adClose[true]"));
    EXPECT_THAT(robot.Screens(), IsEmpty());
    EXPECT_TRUE(Input::HasFocus());
}

TEST_F(SdkThreaded, ASurveyCountsWhenAnsweredAndNeverRepeatsItsId) {
    sdk->SetAdMode(AdMode::Show);
    Show("showPollfish");
    robot.Tap("Standin/Survey:Steps/First/A");
    // One answer is not enough: closing here reports false, and no id is used up, since the
    // finished survey below is sample-1.
    robot.Tap("Standin/Survey:Bg/Top/CloseBtn");
    EXPECT_THAT(Heard(), ElementsAre(R"(pollfishClose[false,""])"));

    Show("showPollfish");
    for (const std::string answer : {"First/A", "Second/B", "Third/C", "Thanks/Done"}) {
        EXPECT_THAT(robot.TakeFaults(), IsEmpty());
        robot.Tap("Standin/Survey", "Steps/" + answer);
    }
    EXPECT_THAT(Heard(), ElementsAre(R"(pollfishClose[true,"sample-1"])"));

    // The new instance is no longer in Show mode, so the survey ends without taps. It shares only
    // the folder with the old one, so the count behind sample-2 was kept there.
    sdk.emplace(StandinSdk::Options{folder.Path()});
    Show("showPollfish");
    EXPECT_THAT(Heard(), ElementsAre(R"(pollfishClose[true,"sample-2"])"));
}

TEST_F(SdkThreaded, TheDeviceKeepsItsIdentityAndFollowsTheSettings) {
    const std::string id = Ask("mobileId");
    WallClock::Shift(3 * 86'400);
    sdk.emplace(StandinSdk::Options{folder.Path(), false, [] { return 12; }});
    const Json record = Json::Parse(Ask("getMobileJson"));
    EXPECT_EQ(record.At("mobileId"), id);
    EXPECT_EQ(record.At("installDays"), 3);
    EXPECT_EQ(record.At("userLevel"), 12);
    EXPECT_FALSE(Java::Call(kBase, "isBonusShow").As<bool>());

    // The country is the tag's region, also behind a script as in zh-Hant-TW; a tag without one
    // falls back to US.
    const struct {
        const char *tag, *country;
    } cases[] = {{"pt-BR", "BR"}, {"zh-Hant-TW", "TW"}, {"en", "US"}};
    for (const auto& [tag, country] : cases) {
        Settings::kLanguage.Set(tag);
        EXPECT_EQ(Ask("lang"), tag);
        EXPECT_EQ(Ask("country"), country);
    }

    // The unknown zone is ignored and the one before it stays: 5.5 hours are 19,800,000
    // milliseconds.
    for (const char* zone : {"Asia/Kolkata", "Mars/Olympus"}) Java::Call(kBase, "setTimeZone", {zone});
    EXPECT_EQ(Java::Call(kBase, "getOffset", {WallClock::UnixMillis()}).As<int>(), 19'800'000);
}

TEST_F(SdkThreaded, AWrongCallIsAJavaError) {
    EXPECT_THROW(Java::Call(kPortal, "showMe"), JavaError);
    EXPECT_THROW(Java::Call(kPortal, "shareApp"), JavaError);
    EXPECT_THROW(Java::Call(kPortal, "shareApp", {1}), JavaError);
    sdk.reset();
    EXPECT_THROW(Ask("country"), JavaError);
}

TEST_F(SdkThreaded, SharingCopiesAndSaysSo) {
    Java::Call(kPortal, "shareApp", {"Come and play"});
    EXPECT_EQ(Input::Clipboard(), "Come and play");
    EXPECT_THAT(robot.Screens(), ElementsAre("Standin/Copied"));
    robot.Wait(3);
    EXPECT_THAT(robot.Screens(), IsEmpty());
}

TEST_F(SdkThreaded, TheHelperLibraryCopiesAsksAndRestarts) {
    Content::Add("box/inner/note.txt", "hello");
    Content::Add("box/empty.txt", "");
    EXPECT_EQ(Java::Call(kFiles, "ReadAssetFileBytes", {"box/inner/note.txt"}).As<JavaValue::Bytes>().size(),
              5u);
    // A path that climbs out of the content gives null, not an exception.
    EXPECT_TRUE(Java::Call(kFiles, "ReadAssetFileBytes", {"../../etc/passwd"}).IsNull());
    Java::Call(kFiles, "CopyAssetsSync", {"box", (folder.Path() / "out").string(), Listener()});
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "out/inner/note.txt"), 5u);

    Java::Call(kUtils, "ShowDialog", {"Title", "Message", "Fine", Listener()});
    robot.Wait(0.5);
    robot.Tap("Standin/Dialog:Mask/Bg/Ok");
    Java::Call(kUtils, "AddKeyDownNotify", {Listener()});
    robot.Back();
    // The list is read once for three listeners, so it also fixes their order: the copy, the
    // dialog's button, then the back key as 4.
    EXPECT_THAT(Heard(), ElementsAre("run[]", "Invoke[]", "Invoke[4]"));

    // The delay is in milliseconds: nothing is requested at once, and 0.6 seconds later both the
    // quit and the restart are.
    Java::Call(kUtils, "Reboot2", {500});
    EXPECT_FALSE(Application::QuitRequested());
    robot.Wait(0.6);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_TRUE(Application::TakeRestartRequest());
}

}  // namespace
}  // namespace pw
