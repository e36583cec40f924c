/*
 * Puts the main component on a node and runs simulated seconds to check its click lock, its count
 * of minutes played and its reaction to focus changes. The count lives in the preferences, which
 * lets a test start it at any value and read the result back.
 */
#include "state/main_object.h"

#include "core/events/event_dispatcher.h"
#include "engine/bridge/java.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using MainObject = EngineTest;

TEST_F(MainObject, AnAcceptedClickRefusesOthersForASecond) {
    const Ref<Main> main = Node::Create("Main")->Add<Main>();
    EXPECT_TRUE(main->ButtonOnclickTime());
    RunSeconds(0.9);
    EXPECT_FALSE(main->ButtonOnclickTime());
    // 1.05 seconds after the accepted click. The refused click at 0.9 must not have begun a new
    // second.
    RunSeconds(0.15);
    EXPECT_TRUE(main->ButtonOnclickTime());
}

TEST_F(MainObject, PlayTimeIsReportedByTheMinuteAndThenByTheHour) {
    // Each case runs a little over two minutes. Every minute is reported up to 60, then only
    // multiples of 60, so 59 reports 60 but not 61. Counting stops at 5999, and a higher stored
    // value is left as it is.
    const struct {
        int before, after;
        const char* reported;
    } cases[] = {{0, 2, "start_time 1;start_time 2;"},
                 {59, 61, "start_time 60;"},
                 {118, 120, "start_time 120;"},
                 {5998, 5999, ""},
                 {6000, 6000, ""}};
    for (const auto& [before, after, reported] : cases) {
        // Each case needs a fresh start, or the component and the minutes of the one before would
        // carry over.
        Reboot();
        std::string events;
        Java::Define("com.qv.baselib.base.portal.PortalBaseTool", "statEvent", [&](const JavaArgs& args) {
            events += args[0].As<std::string>() + " " + args[2].As<std::string>() + ";";
            return JavaValue();
        });
        Preferences::SetInt("GameTimeMask", before);
        Node::Create("Main")->Add<Main>();
        RunSeconds(121, 0.1);
        EXPECT_EQ(Preferences::GetInt("GameTimeMask"), after);
        EXPECT_EQ(events, reported);
    }
}

TEST_F(MainObject, LosingAndGainingTheFocusAreBothAnnounced) {
    Node::Create("Main")->Add<Main>();
    int announced = 0;
    EventDispatcher::AddMessageListener("redPackeOpen_ad", [&](const Notification&) { ++announced; });
    Scene::Current().SendFocus(false);
    Scene::Current().SendFocus(true);
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace pw
