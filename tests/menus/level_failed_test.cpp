#include "engine/bridge/java.h"
#include "engine/ui/pictures/image.h"
#include "state/player/player_data.h"
#include "state/sdk/super_sdk.h"
#include "support/game/game_test.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr std::string_view kFailed = UIFormName::FailForm;
constexpr std::string_view kRevive = "Mask/Bg/Countinue", kGiveUp = "Mask/Bg/Close";

class LevelFailed : public GameTest {
protected:
    // The car starts on mountain 1, so one crossing puts it on mountain 2 before the miss. A
    // revival can then be told from a fresh start.
    void SetUp() override {
        StartAtLevel(4);
        robot.Cross();
        robot.Miss();
    }

    // The give-up button appears when the countdown of about three seconds ends; tapping before
    // that would find nothing.
    void AwaitGiveUp() { robot.Until(Robot::Join(kFailed, kGiveUp)); }
    float Fill(std::string_view bar) { return robot.Require(Robot::Join(kFailed, bar)).Get<Image>()->Fill(); }
    float Countdown() { return Fill("Mask/Bg/TimePross/timePross"); }

    /// The placements of the advertisements asked for since last time.
    static std::vector<std::string> Advertisements() {
        // A string argument is dumped as JSON with its quotes, so the prefix is matched with the
        // opening quote and the substring drops one character at either end. Taking the calls
        // empties the record, which is why a second question sees new ones alone.
        std::vector<std::string> placements;
        for (const auto& call : Java::TakeCalls())
            for (const auto& argument : call.args)
                if (const std::string text = argument.ToJson().Dump(); text.starts_with("\"fail_"))
                    placements.push_back(text.substr(1, text.size() - 2));
        return placements;
    }

    static PlayerData& Player() { return PlayerData::Intance(); }
};

TEST_F(LevelFailed, ARevivalGoesOnFromTheSameMountainAndExcludesGivingUp) {
    EXPECT_FLOAT_EQ(Fill("Mask/Bg/progressBg/progress"), 0.25f);
    EXPECT_EQ(robot.Text(kFailed, "Mask/Bg/myScore"), "3");
    robot.Wait(2.9);
    EXPECT_FALSE(robot.Sees(kFailed, kGiveUp));
    AwaitGiveUp();

    // Whichever button is tapped first wins: the second revival and the give-up that follow must
    // ask for no further advertisement.
    for (const auto button : {kRevive, kRevive, kGiveUp}) robot.Tap(kFailed, button);
    robot.Wait(2);
    EXPECT_EQ(Advertisements(), std::vector<std::string>{"fail_onclicke_continu"});
    EXPECT_FALSE(robot.Sees(kFailed));
    EXPECT_FALSE(robot.Sees(UIFormName::MainForm));
    // Mountain 2 is where the car stood before the miss; a restart would put it on 1.
    EXPECT_EQ(Player().NowCarStopMTId, 2);
    EXPECT_LT(glm::distance(Player().car->Position(), Player().NowCarStopMT->Position()), 0.01f);
}

TEST_F(LevelFailed, AnAdvertisementHoldsTheCountdownAndASkippedOneCanBeTriedAgain) {
    // Keeping the listener leaves the advertisement open until the test reports its end, so the
    // wait of five seconds passes while it is showing.
    JavaValue::Proxy listener;
    Java::Define(SuperSdk::mAndroid, "showRewardAD", [&](const JavaArgs& args) {
        listener = args[2].As<JavaValue::Proxy>();
        return JavaValue();
    });
    robot.Wait(1);
    robot.Tap(kFailed, kRevive);
    const float held = Countdown();
    robot.Wait(5);
    EXPECT_EQ(Countdown(), held);

    // The second value tells whether a reward was earned: 0 returns to the dialog, 1 revives the
    // player.
    Java::CallBack(listener, "adClose", {true, 0});
    // One second ran before the advertisement, so 1.8 more make 2.8, just short of three, and
    // another 0.4 make 3.2. The five seconds under the advertisement do not count.
    robot.Wait(1.8);
    EXPECT_FALSE(robot.Sees(kFailed, kGiveUp));
    robot.Wait(0.4);
    EXPECT_TRUE(robot.Sees(kFailed, kGiveUp));

    robot.Tap(kFailed, kRevive);
    Java::CallBack(listener, "adClose", {true, 1});
    robot.Wait(1);
    EXPECT_FALSE(robot.Sees(kFailed));
}

TEST_F(LevelFailed, GivingUpLeadsHomeAndTheLevelStartsAfresh) {
    const int energy = Player().Strength();
    AwaitGiveUp();
    for (const auto button : {kGiveUp, kRevive}) robot.Tap(kFailed, button);
    robot.Wait(2.5);
    EXPECT_EQ(Advertisements(), std::vector<std::string>{"fail_close_click_ad"});
    EXPECT_FALSE(robot.Sees(kFailed));
    EXPECT_FALSE(robot.Sees(UIFormName::GamePlayForm));
    EXPECT_EQ(Player().GameLevel(), 4);
    EXPECT_EQ(Player().NowMyScore(), 3);
    // Giving up costs no energy of its own.
    EXPECT_EQ(Player().Strength(), energy);

    robot.Tap(UIFormName::MainForm, "BG/PlayBtn");
    robot.Wait(3);
    // Back on mountain 1 at the origin, although the failed attempt had reached mountain 2.
    EXPECT_EQ(Player().NowCarStopMTId, 1);
    EXPECT_LT(glm::length(Player().car->Position()), 0.01f);

    robot.Miss();
    AwaitGiveUp();
    robot.Tap(kFailed, kGiveUp);
    robot.Until(UIFormName::MainForm);
    EXPECT_TRUE(Advertisements().empty()) << "the last was less than two minutes ago";
}

}  // namespace
}  // namespace pw
