/*
 * Checks what passes between the game and Java in both directions. Outgoing calls are recorded and
 * compared as short texts, answers are scripted by method name, and incoming messages or listener
 * calls take effect once frames run. Reading the record empties it, so each check sees only the
 * calls since the last one. The device record ties this to the player's state, and the last test
 * matches locales to the game's languages without any bridge.
 */
#include <set>
#include <thread>

#include "engine/base/time.h"
#include "engine/bridge/java.h"
#include "engine/data/json.h"
#include "engine/storage/preferences.h"
#include "engine/text/locale/language.h"
#include "state/cashout/cash_out_data.h"
#include "state/device/device_record.h"
#include "state/device/language_match.h"
#include "state/player/phone_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/java_messages.h"
#include "state/sdk/push_messaging.h"
#include "state/sdk/statistics.h"
#include "state/sdk/super_sdk.h"
#include "state/state_test.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SdkBridge : public StateTest {
protected:
    // Recording starts before the test body, so its first call is already seen.
    SdkBridge() { Java::RecordCalls(); }

    /// The calls since last asked, each as its method and its arguments in JSON.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& call : Java::TakeCalls()) {
            // A call without arguments still gets an empty array and reads "hideBannerAds[]".
            Json args = Json::Array();
            for (const JavaValue& arg : call.args) args.Add(arg.ToJson());
            calls.push_back(call.method + args.Dump());
        }
        return calls;
    }

    static void Answering(std::string_view method, JavaValue value) {
        // The value is copied into the handler and returned whatever the arguments are. Defining a
        // method again replaces its answer, which the version test uses to go from 7 to 9.
        Java::Define(RizadUdevEza::mAndroid, method, [value](const JavaArgs&) { return value; });
    }

    bool ShowsInterstitial(std::string_view entrance) {
        return Answer<bool>(
            [&](auto done) { SuperSdk::ShowFullVedioAD(entrance, std::make_shared<AdCloseListener>(done)); });
    }
};

TEST_F(SdkBridge, StatisticsReachJavaWithTheLocationSecond) {
    Report(APIstatEvent::pass_level, 3);
    // The amount travels as text without its trailing zero. The location is the last argument here
    // but the second one in Java, and what is not given arrives as null.
    Report(CashOutStatEvent::get_chest_reward, 12.50_dec, "b", "here");
    EXPECT_THAT(Calls(), ElementsAre(R"(statEvent["pass_level",null,"3",null])",
                                     R"(statEvent["get_chest_reward","here","12.5","b"])"));
}

TEST_F(SdkBridge, InterstitialsOfOneEntranceKeepTwoMinutesApart) {
    EXPECT_TRUE(ShowsInterstitial("a"));
    AdTimeUtils::SetLastShowFullVideoADTime("a");
    // Empties the record, so that the empty one below proves that the refused ad never reached
    // Java.
    Calls();
    EXPECT_FALSE(ShowsInterstitial("a"));
    EXPECT_THAT(Calls(), ElementsAre());
    EXPECT_TRUE(ShowsInterstitial("b"));

    // Exactly 120 seconds is still too soon; one millisecond more is enough. A last time in the
    // future, as after the clock was set back, counts by its distance in the same way and does not
    // block ads for good.
    for (const auto& [ago, shows] :
         {std::pair{120'000, false}, {120'001, true}, {-120'000, false}, {-120'001, true}}) {
        // Writes the time straight under the stored name, which ends with the entrance. The exact
        // cases hold only while the clock stands still between this line and the next.
        Preferences::SetString("LastShowFullscreenAdTimea", std::to_string(WallClock::UnixMillis() - ago));
        EXPECT_EQ(AdTimeUtils::ShouldShowFullVideoAd("a"), shows) << ago;
    }
}

TEST_F(SdkBridge, TheBannerIsShownAndHiddenOnce) {
    // Five calls come down to two: hiding before anything is shown and repeating either step must
    // not reach Java.
    SuperSdk::HideBannerAds();
    for (int i = 0; i < 2; ++i) SuperSdk::ShowBannerAds("x");
    for (int i = 0; i < 2; ++i) SuperSdk::HideBannerAds();
    EXPECT_THAT(Calls(), ElementsAre(R"(showBannerAds["x"])", "hideBannerAds[]"));
}

TEST_F(SdkBridge, ADesktopBuildAsksJavaNothingForItsFixedValues) {
    *PlayerDataManger::PortalBuild = true;
    Report(APIstatEvent::click_box);
    SuperSdk::ShowBannerAds("x");
    EXPECT_EQ(SuperSdk::GetNetTimeStamp(), WallClock::UnixMillis());
    const Utile device;
    EXPECT_EQ(device.lang, "Chinese");
    // Creating the device record still asks for this one value; the event, the banner, the time
    // and the language above go without Java.
    EXPECT_THAT(Calls(), ElementsAre("gaid[]"));
}

TEST_F(SdkBridge, TheDeviceRecordInformsThePlayerStateAndRemembersTheFirstVersion) {
    Answering("appVersion", 7);
    // Creating this short-lived record has a lasting effect: it stores 7 as the first version,
    // which the second record reports next to its own 9. With no stored id, the device's own is
    // used.
    EXPECT_EQ(Utile().mobileId, sdk->DeviceId());

    Answering("appVersion", 9);
    Answering("country", "ID");
    Answering("lang", "zh-TW");
    Preferences::SetString("mobileId", "stored");
    const Utile device;
    EXPECT_EQ(device.appVersion, 9);
    EXPECT_EQ(device.appRawVersion, 7);
    EXPECT_EQ(device.mobileId, "stored");
    // Creating the record also sets the shared locale and language. The country is turned to lower
    // case, and zh-TW becomes the game's own name for that language.
    EXPECT_EQ(PlayerLocale::Current().country, "id");
    EXPECT_EQ(PlayerLocale::Current().language, "Chinese_tw");
    EXPECT_EQ(PlayerDataManger::Instance().language, "Chinese_tw");
    EXPECT_EQ(TextLanguage::Tag(), "zh-TW");

    // The empty tun0 is passed over, the digits of eth0 are grouped in pairs and the odd last one
    // is dropped. Below, an empty en0 ends the search although eth0 after it has an address.
    EXPECT_EQ(Utile::NetworkAddress({{"tun0", ""}, {"eth0", "0A1B2C3"}, {"en0", "FF"}}), "0A:1B:2C");
    EXPECT_EQ(Utile::NetworkAddress({{"en0", ""}, {"eth0", "0A1B"}}), "");
}

TEST_F(SdkBridge, JavaCanTurnCashModeOnAndAskForFreshUserData) {
    // Messages are addressed by the node's name, so it has to match the one passed to SendMessage.
    Node::Create("Receiver")->Add<JavaMessages>();
    // Count gives a reference that keeps counting, so it is taken before the message is sent.
    const int& shown = Count("BonusShow");
    Java::SendMessage("Receiver", "isBonusShow");
    RunFrames(2);
    EXPECT_TRUE(PlayerDataManger::Instance().IsBuyUser);
    EXPECT_EQ(shown, 1);

    Java::SendMessage("Receiver", "GetCashoutUserData");
    RunFrames(5);
    EXPECT_TRUE(PlayerDataManger::Instance().Utile);
    EXPECT_TRUE(CashOutData::Instance().EverGotUserData());
}

TEST_F(SdkBridge, PushMessagingStartsAndKeepsItsTokenOutOfTheLog) {
    const std::string& log = RecordLog();
    // Both logs have to be recording before the start, as the messages come during it and in the
    // frames after.
    const std::string& errors = RecordLog(LogLevel::Error);
    PushMessagingUtils::InitPushMessaging();
    RunFrames(5);
    // The line break right after the stars shows that nothing of the token follows them.
    EXPECT_THAT(log, HasSubstr("Received Registration Token: ***\n"));
    EXPECT_THAT(log, HasSubstr("Push messaging is ready\n"));
    EXPECT_EQ(errors, "") << "a start that went well tells of no fault";
}

using SdkBridgeThreaded = SdkBridge;

TEST_F(SdkBridgeThreaded, AListenerCalledFromManyThreadsDeliversOnceOnTheMainThread) {
    std::vector<std::thread::id> deliveries;
    const auto listener = std::make_shared<RewardAdCloseListener>(
        [&](bool, int) { deliveries.push_back(std::this_thread::get_id()); });
    {
        // The threads join at the end of this block, so all eight calls are over before the first
        // check.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 8; ++i) threads.emplace_back([&] { listener->Invoke("adClose", {true, 1}); });
    }
    // Nothing is delivered until frames run on the main thread, so the plain vector needs no lock.
    // Then the eight calls make a single delivery.
    EXPECT_THAT(deliveries, ElementsAre());
    RunFrames(2);
    EXPECT_THAT(deliveries, ElementsAre(std::this_thread::get_id()));
}

TEST(Locales, MatchTheNearestOfTheGamesLanguages) {
    // A region can select the Chinese variant, but a script outranks it: Hans wins over HK, and
    // Hant, here in Java's own notation, over CN. Java may also report Indonesian by its old code
    // "in". Case does not matter, and unknown or empty locales fall back to English.
    const std::pair<const char*, const char*> cases[] = {{"pt-BR", "Portuguese"},
                                                         {"zh", "Chinese"},
                                                         {"zh_HK", "Chinese_tw"},
                                                         {"zh-Hans-HK", "Chinese"},
                                                         {"zh_CN_#Hant", "Chinese_tw"},
                                                         {"in_ID", "Indonasia"},
                                                         {"AR", "Arabic"},
                                                         {"sw", "English"},
                                                         {"", "English"}};
    for (const auto& [locale, name] : cases) EXPECT_EQ(MatchLanguage(locale).name, name) << locale;

    // FindLanguage has no such fallback and gives nothing, even when the region alone would be
    // known.
    for (const char* lacking : {"sw", "", "xx-TW"}) EXPECT_FALSE(FindLanguage(lacking)) << lacking;

    std::set<std::string_view> names;
    // Each tag has to be found, or value() throws. Equal names and equal counts together mean that
    // no two tags share a language.
    for (const std::string_view tag : LanguageTags()) names.insert(FindLanguage(tag).value().name);
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(kLanguages));
    EXPECT_EQ(LanguageTags().size(), kLanguages.size());
}

}  // namespace
}  // namespace pw
