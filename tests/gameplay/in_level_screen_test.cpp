/*
 * Checks the screen over a running level: score, progress bar, popups, buttons, banner, sharing
 * and the cash-out guide. InLevel tests start a level through the robot, then play turns, tap
 * buttons or send events with Gain. They read back the form's nodes, the player data and the calls
 * made to Java. Player data is shared state, so what an event means is set there before it is
 * sent.
 */
#include "gameplay/hud/in_level_screen.h"

#include "engine/base/time.h"
#include "engine/bridge/java.h"
#include "engine/tween/ui_tweens.h"
#include "gameplay/guide/cash_out_guide.h"
#include "gameplay/hud/effects/fly_move.h"
#include "gameplay/hud/level_progress.h"
#include "gameplay/level/mountain.h"
#include "state/cashout/cash_out_data.h"
#include "state/cashout/cash_out_keys.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/super_sdk.h"
#include "support/game/game_test.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view kHud = UIFormName::GamePlayForm;
constexpr std::string_view kPopup = "Resident/AddScore";

// One box has its marker at 0.5, two have theirs at 0.33 and 0.66, and the stops up to a box share
// that stretch evenly. Past it the bar holds until the plain share overtakes: with 9 mountains and
// a box at 3, stop 4 would be 3/8 and stays at 0.5, while stop 6 is 5/8. Three boxes or no
// mountains give 0.
TEST(LevelFill, PutsTheSupplyBoxesOnTheirMarkers) {
    const struct {
        int mountains;
        std::vector<int> boxes;
        std::vector<float> fills;  // from the first mountain on
    } cases[] = {
        {5, {}, {0, 0.25f, 0.5f, 0.75f, 1}},
        {7, {4}, {0, 1 / 6.f, 1 / 3.f, 0.5f, 4 / 6.f, 5 / 6.f, 1}},
        {9, {3}, {0, 0.25f, 0.5f, 0.5f, 0.5f, 0.625f}},
        {13, {5, 9}, {0, 0.0825f, 0.165f, 0.2475f, 0.33f, 0.4125f, 0.495f, 0.5775f, 0.66f, 0.75f}},
        {9, {3, 5, 7}, {0, 0, 0}},
        {0, {}, {0, 0}},
    };
    for (const auto& [mountains, boxes, fills] : cases)
        for (int stop = 1; const float fill : fills)
            EXPECT_NEAR(LevelFill(stop++, mountains, boxes), fill, 1e-5f) << mountains << " " << stop - 1;
}

class InLevel : public GameTest {
protected:
    static PlayerData& Player() { return PlayerData::Intance(); }
    static void Gain(rewardType kind, Vec2 point = {300, 600}) {
        // The event carries just the point; its kind is read from the player data, so it has to be
        // set first.
        Player().AddScoreType = kind;
        EventDispatcher::Dispatch(KeyName::AddScore, Vec3(point, 0));
    }

    static Names BannerCalls() {
        Names calls;
        // Taking the calls empties the record, so a result covers the time since the last look.
        for (const auto& call : Java::TakeCalls())
            if (call.method.ends_with("BannerAds")) calls.push_back(call.method);
        return calls;
    }
};

TEST_F(InLevel, ALandingScoresAndFillsTheBar) {
    robot.Store("MyScore", 125);
    StartAtLevel(4);
    EXPECT_TRUE(robot.Sees(kHud, "Mask/progressBg/SupplyBoxOne"));
    EXPECT_TRUE(robot.Sees(kHud, "Mask/PhonotButton"));
    EXPECT_FALSE(robot.Sees(kHud, "Mask/bestText"));
    EXPECT_EQ(robot.Text(kHud, "Mask/progressBg/nextLevel"), "5");

    robot.Cross();
    EXPECT_EQ(robot.Text(kHud, "Mask/myScore/num"), "128");
    EXPECT_EQ(Player().NowMyScore(), 128);
    // The car is on the second of five mountains: one step of four.
    EXPECT_FLOAT_EQ(robot.Require(Robot::Join(kHud, "Mask/progressBg/progress")).Get<Image>()->Fill(), 0.25f);
}

TEST_F(InLevel, PickupsPopUpWithoutScoring) {
    StartAtLevel(1);
    // A score of 3 is left waiting, so that a pickup taken for a landing would show in the total,
    // which must still be 0 at the end.
    Player().AddScore = 3;
    Player().AddFruiName = "pear";
    Player().LevelAddMony = 0.5f;
    const struct {
        rewardType kind;
        std::string text, icon;
    } cases[] = {{rewardType::Gold, "+30", "UI/coins"},
                 {rewardType::Fruit, "+1", "fruitUI/pear"},
                 {rewardType::RaffleCard, "+1", ""},
                 {rewardType::mony, "+0.50", "UI/qian"}};
    for (const auto& [kind, text, icon] : cases) {
        Gain(kind);
        EXPECT_EQ(robot.Text(kPopup, "Text"), text);
        const Node& picture = robot.Require(Robot::Join(kPopup, "Text/rewardType"));
        EXPECT_EQ(picture.Active() ? picture.Get<Image>()->GetSprite().Name() : "", icon);
        EXPECT_EQ(Player().AddScoreType, rewardType::Not);
        robot.Wait(0.7);
        EXPECT_FALSE(robot.Find(kPopup));
    }
    EXPECT_EQ(Player().NowMyScore(), 0);

    Player().SetFruit("pear");
    EXPECT_EQ(robot.Text(kHud, "Mask/FruitBtn/Image/Text"), "1/25");
}

TEST_F(InLevel, APopupStandsOnItsPointOnAWideScreenToo) {
    robot.Configure(Settings::kSize, "1536x2048");
    StartAtLevel(1);
    Gain(rewardType::Gold, {1200, 500});
    const Rect place = robot.WindowRect(robot.Require(kPopup));
    EXPECT_NEAR(place.x, 1200, 1);
    // The event's point counts y up from the bottom edge, the window rectangle down from the top:
    // 2048 - 500 = 1548.
    EXPECT_NEAR(place.y, 2048 - 500, 1);
}

TEST_F(InLevel, NoPointsAreLostToAnInterruptedCount) {
    StartAtLevel(1);
    // The second score comes 0.1 s after the first, and the screen is left 0.1 s after that; the
    // total must still be 3 + 1.
    for (const int points : {3, 1}) {
        Player().AddScore = points;
        Gain(rewardType::Not);
        robot.Wait(0.1);
    }
    robot.Tap(kHud, "Mask/HomeButton");
    EXPECT_EQ(Player().NowMyScore(), 4);
}

TEST_F(InLevel, ItCannotBeLeftInTheMiddleOfATurn) {
    StartAtLevel(1);
    robot.Press({375, 700});
    robot.Wait(0.3);
    robot.Release();
    // By now the plank is let go and the turn is under way, which is when the buttons have to do
    // nothing.
    robot.Wait(0.1);
    for (const char* button : {"HomeButton", "LotteryBtn", "FruitBtn", "RedeemBtn"}) {
        robot.Tap(kHud, std::string("Mask/") + button);
        EXPECT_EQ(CUIManager::Instance().GetTopForm(false)->m_formPath, kHud) << button;
    }
}

TEST_F(InLevel, AfterAVisitHomeTheCarDrivesInWhereItStood) {
    StartAtLevel(1);
    robot.CrossTo(3);
    robot.LeaveChest();
    const Vec3 stop = MountainCtrl::Stop()->GetNode().Position();
    robot.Tap(kHud, "Mask/HomeButton");
    robot.Wait(1.1);
    robot.Tap(UIFormName::MainForm, "BG/PlayBtn");
    robot.Until(kHud);
    // The car starts 2 units short of its mountain and has 2.1 s to drive in.
    EXPECT_NEAR(glm::distance(Player().car->Position(), stop), 2, 0.01f);

    robot.Wait(2.1);
    EXPECT_LT(glm::distance(Player().car->Position(), stop), 0.01f);
    // In the first level mountain 3 lies at (0, 0, 6) and mountain 4 at (-3, 0, 6), so the car has
    // to face -x to go on.
    EXPECT_LT(glm::distance(Player().car->Forward(), Vec3(-1, 0, 0)), 0.01f);
    robot.Cross();
    EXPECT_EQ(Player().NowCarStopMTId, 4);
}

TEST_F(InLevel, TheBannerShowsOnlyWhileNothingLiesOverTheScreen) {
    StartAtLevel(1);
    robot.Wait(0.2);
    EXPECT_EQ(BannerCalls(), Names{"showBannerAds"});
    OpenForm(UIFormName::SettingForm);
    robot.Wait(0.2);
    EXPECT_EQ(BannerCalls(), Names{"hideBannerAds"});
    CloseForm(UIFormName::SettingForm);
    robot.Wait(0.2);
    EXPECT_EQ(BannerCalls(), Names{"showBannerAds"});
}

TEST_F(InLevel, SharingSendsTheLinkAndEndsTheHint) {
    robot.Store("CashGuideEnd", 1);
    StartAtLevel(1);
    EXPECT_TRUE(robot.Sees(kHud, "Mask/ShareBtn/ShareFinger"));
    std::string shared;
    Java::Define(SuperSdk::mAndroid, "shareApp", [&](const JavaArgs& args) {
        shared = args[0].As<std::string>();
        return JavaValue();
    });
    robot.Tap(kHud, "Mask/ShareBtn");
    EXPECT_TRUE(shared.ends_with("Plankway: " + Player().shareLink)) << shared;
    EXPECT_FALSE(robot.Sees(kHud, "Mask/ShareBtn/ShareFinger"));
}

TEST_F(InLevel, TheCashOutGuideLeavesOnlyTheCashBarAndNeverTraps) {
    StartAtLevel(1);
    CashOutData::Instance().SetNeedGuideCashout(true);
    GuideCtrl::Instance()->ShowCashOutGuide();
    const auto targets = robot.Targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_TRUE(targets[0].path.ends_with("RedeemBtn"));

    // With the server refusing, the cash-out form does not open. The guide must then let go, so
    // that a turn can be played, yet stay due for another time.
    server.Refuse();
    robot.Tap(targets[0].path);
    robot.Wait(1);
    EXPECT_FALSE(robot.Sees(CashOutFormPath::NewCashOutForm));
    EXPECT_TRUE(robot.Sees(kHud, "Mask/RedeemBtn"));
    EXPECT_TRUE(CashOutData::Instance().NeedGuideCashout());
    robot.Cross();
    EXPECT_EQ(Player().NowCarStopMTId, 2);

    PlayerDataManger::Instance().IsBuyUser = false;
    GuideCtrl::Instance()->ShowCashOutGuide();
    EXPECT_FALSE(robot.Sees(kHud, "CashOutGuide"));
}

TEST_F(InLevel, AnIconFliesOnRealTimeAndACopyIsClearedAway) {
    StartAtLevel(1);
    Node& mask = robot.Require(Robot::Join(kHud, "Mask"));
    const Ref<Node> from = mask.Child("SetBtn/Icon"), to = mask.Child("FruitBtn"),
                    icon = mask.Child("HomeButton/Icon");
    int arrivals = 0;
    const int children = mask.ChildCount();
    FlyMove::Fly(mask, from, to, [&] { ++arrivals; });
    // Given no icon to move, Fly adds a copy to the parent; it has to be gone once the flight is
    // over.
    EXPECT_EQ(mask.ChildCount(), children + 1);
    robot.Wait(1.1);
    EXPECT_EQ(mask.ChildCount(), children);

    // Game time stands still from here, so the icon arrives only if the flight runs on real time.
    Time::SetScale(0);
    FlyMove::Fly(mask, from, to, icon, [&] { ++arrivals; });
    robot.Wait(1.35);
    // The icon is already in place, but its arrival is reported later, between 1.35 and 1.5 s, by
    // when it is also hidden.
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(icon->Position(), to->Position()), 1e-3f);
    robot.Wait(0.15);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(icon->Active());
    EXPECT_EQ(OpacityOf(*icon), 0);
}

}  // namespace
}  // namespace pw
