/*
 * Drives the survey form by tapping through a robot while a test server plays the other side, and
 * compares what the client shows with what that server recorded. Most tests seed a player with
 * OpenWith, claim rewards through a row's button or the claim-all button, wait for the coin
 * animation and then call ExpectBalance. Requests read with Sent are used up by the reading, so a
 * later count covers what came after the earlier one. Two clocks matter: Hurry and Wait run game
 * time, while ShiftClock moves the clock that ages and durations are measured by.
 */
#include <fmt/format.h>

#include "cashout/entrance_test.h"
#include "cashout/surveys/survey_wall.h"
#include "engine/base/time.h"
#include "engine/data/date_time.h"
#include "engine/text/locale/local_date.h"
#include "engine/ui/pictures/image.h"
#include "menus/chest/cash_chest.h"
#include "state/cashout/cash_out_client.h"

namespace pw {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr std::string_view kForm = CashOutFormPath::SurveyForm;
// The tile and its dot are looked up on the home form, the banner, the claim-all button and the
// rows on the survey form.
constexpr std::string_view kTile = "BG/CashEntrances/SurveyEntrance/Bg";
constexpr std::string_view kTileDot = "BG/CashEntrances/SurveyEntrance/RedDot";
constexpr std::string_view kBanner = "Bg/SurveyBanner/Banner";
constexpr std::string_view kClaimAll = "Bg/SurveyOverview/ConfirmAllBtn";
// Each child of this node is one survey row, so its child count is the number of rows.
constexpr std::string_view kRows = "Bg/SurveyOverview/ScrollView/Viewport/Content";

class Surveys : public EntranceTest {
protected:
    /// With a balance of 100 and these surveys, the newest first.
    void OpenWith(const std::vector<standin::SurveyOrder>& orders) {
        GoHome();
        // The edit falls between two visits to the home screen, so the form is opened from one
        // that was entered after the player had changed.
        EditPlayer([&](standin::Player& player) {
            player.balance = 100;
            // The server keeps the oldest survey first, so the list is stored reversed: the first
            // order given becomes row 0 on the form and surveys.back() on the server.
            player.surveys.assign(orders.rbegin(), orders.rend());
        });
        GoHome();
        Open();
    }

    void OpenWithTwoToClaim() {
        // Status 4 is claimable. From the balance of 100, row 0 leads to 135 and both rows
        // together to 147.5.
        OpenWith({{.id = "a", .status = 4, .reward = 35}, {.id = "b", .status = 4, .reward = 12.5_dec}});
    }

    void Open() {
        robot.Tap(kHome, kTile);
        robot.Wait(0.4);
    }

    void Close() {
        robot.Tap(kForm, "Bg/Top/CloseBtn");
        robot.Wait(0.2);
    }

    /// Runs much game time in few frames.
    void Hurry(double seconds) {
        constexpr float kScale = 30;
        Time::SetScale(kScale);
        // Waiting a thirtieth of the time at thirty times the speed covers the full span: 180 game
        // seconds take a wait of 6. The scale goes back to 1 afterwards, or the later short waits
        // would overshoot.
        robot.Wait(seconds / kScale);
        Time::SetScale(1);
    }

    static std::string Row(int index, std::string_view part) {
        // The form stands before the colon and the row's index after the '#', so the result is a
        // complete path that the robot takes without a separate form argument.
        return fmt::format("{}:{}/#{}/Bg/{}", kForm, kRows, index, part);
    }
    int RowCount() { return robot.Require(Robot::Join(kForm, kRows)).ChildCount(); }
    std::string_view SpriteOf(const std::string& path) {
        return robot.Require(path).Get<Image>()->GetSprite().ShortName();
    }
    std::string Toast() { return robot.Text("Prefab/Item_Toast:Toast/Text"); }

    void ExpectBalance(Decimal coins) {
        // A claim raises the server's balance before the client's, which follows when the coins
        // land or the form closes. Comparing both catches a reward that is lost or counted twice
        // on either side.
        EXPECT_EQ(Cash().Bonus(), coins);
        EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).balance, coins);
    }
};

TEST_F(Surveys, FromTheWallToClaimedCoins) {
    OpenWith({});
    EXPECT_FALSE(robot.Sees(kForm, kClaimAll));
    robot.Sdk().SetAdMode(AdMode::Show);
    robot.Tap(kForm, kBanner);
    robot.Until("Standin/Survey");
    // The clock jumps while the survey is on screen, so the reported duration is 95 seconds, or 96
    // when the frames run in between cross a second's boundary.
    robot.ShiftClock(95);
    for (const char* answer : {"First/A", "Second/B", "Third/C", "Thanks/Done"})
        robot.Tap("Standin/Survey", std::string("Steps/") + answer);
    robot.Wait(1);
    EXPECT_THAT(Remarks("pollfish_complete"), testing::ElementsAre(testing::AnyOf("95", "96")));
    EXPECT_EQ(robot.Text(Row(0, "Status/Text")), "In review");
    EXPECT_TRUE(robot.Sees(kForm, kClaimAll));

    // After ten more seconds the survey turns from in review to claimable. Closing the form asks
    // for the status, which is how the dot on the home tile comes to light up.
    robot.ShiftClock(10);
    Close();
    ASSERT_TRUE(robot.Sees(kHome, kTileDot));
    Open();
    EXPECT_EQ(robot.Text(Row(0, "ConfirmBtn/Text")), "35");
    robot.Tap(Row(0, "ConfirmBtn"));
    robot.Wait(0.5);
    // Half a second after the tap the client still shows the old amount; the 35 coins are added
    // when the animation ends.
    EXPECT_EQ(Cash().Bonus(), 100) << "the coins are still flying";
    robot.Wait(1);
    ExpectBalance(135);
    EXPECT_EQ(robot.Text(kForm, "Bg/AccountBalance/Bg/oldMoney/Text"), "x135");
    // The icon's number follows the status, 5 being claimed. With nothing left to claim the
    // claim-all button turns grey and the row's own button can't be tapped.
    EXPECT_EQ(SpriteOf(Row(0, "Icon")), "ic_survey_5");
    EXPECT_EQ(SpriteOf(Robot::Join(kForm, kClaimAll)), "button_grey_small");
    EXPECT_THROW(robot.Tap(Row(0, "ConfirmBtn")), RobotError);

    robot.Tap(kForm, "Bg/Top/HelpBtn");
    robot.Wait(0.3);
    robot.Tap(CashOutFormPath::SurveyRulesForm, "Bg/CloseBtn");
    robot.Wait(0.1);
    Close();
    EXPECT_FALSE(robot.Sees(kHome, kTileDot));
    // Closing credits rewards that are still pending, so this proves that one already credited
    // isn't added again.
    ExpectBalance(135);
}

TEST_F(Surveys, OnlyAFinishedSurveyIsUploadedAndADoubleTapStartsOne) {
    OpenWith({{.id = "old", .status = 5}});
    robot.Sdk().SetAdMode(AdMode::Skip);
    robot.Tap(kForm, kBanner);
    // A pause of 1.1 seconds is long enough for the next tap on the banner to count, as the toast
    // below shows. The double tap further down leaves 0.3 seconds, and its second tap starts
    // nothing.
    robot.Wait(1.1);
    robot.Sdk().SetSurveysAvailable(false);
    robot.Tap(kForm, kBanner);
    robot.Wait(1.1);
    EXPECT_THAT(Toast(), HasSubstr("No survey"));
    EXPECT_THAT(Sent("finishPollfish"), IsEmpty());

    robot.Sdk().SetSurveysAvailable(true);
    robot.Sdk().SetAdMode(AdMode::Reward);
    for (int tap = 0; tap < 2; ++tap) {
        robot.Tap(kForm, kBanner);
        robot.Wait(0.3);
    }
    robot.Wait(1);
    EXPECT_THAT(Sent("finishPollfish"), SizeIs(1));
    // The old survey and one new one. The new one takes row 0 with status 1.
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(SpriteOf(Row(0, "Icon")), "ic_survey_1");
}

TEST_F(Surveys, AnUploadOutlivesTheFormAndTheHomeScreen) {
    OpenWith({});
    server.Refuse("finishPollfish");
    robot.Tap(kForm, kBanner);
    robot.Wait(0.2);
    Close();
    // The finished survey is in the client's list although the server refused the upload, so the
    // list can't serve as proof that the server has it.
    EXPECT_THAT(*Cash().pollfishList, SizeIs(1));
    CloseForm(kHome);
    Hurry(35);
    // The first attempt and one retry, the latter sent with both the form and the home screen
    // closed.
    EXPECT_THAT(Sent("finishPollfish"), SizeIs(2));

    server.Serve();
    Hurry(70);
    // Over 70 seconds one more request goes out: the retry succeeds and ends the retrying. The
    // server then holds the survey once, not once per attempt.
    EXPECT_THAT(Sent("finishPollfish"), SizeIs(1));
    EXPECT_THAT(server.PlayerOf(robot.Sdk().DeviceId()).surveys, SizeIs(1));
}

TEST_F(Surveys, PollingFetchesAStaleListAndRestsWhileTheFormIsOpen) {
    GoHome();
    server.TakeRequests();
    Hurry(185);
    EXPECT_THAT(Sent("getPollfishList"), IsEmpty());
    // Game time alone left the list fresh for 185 seconds. Moving the clock by ten minutes makes
    // it stale, and the next poll fetches it a single time.
    robot.ShiftClock(600);
    Hurry(180);
    EXPECT_THAT(Sent("getPollfishList"), SizeIs(1));

    Open();
    Hurry(185);
    // No status is asked for while the form is open; closing it sends the request at once instead
    // of waiting for the next poll.
    EXPECT_THAT(Sent("getPollfishStatus"), IsEmpty());
    Close();
    EXPECT_THAT(Sent("getPollfishStatus"), SizeIs(1));
}

TEST_F(Surveys, AListFetchedWhileTheClockWasAheadIsStaleOnceItIsSetRight) {
    GoHome();
    robot.ShiftClock(86'400);
    Hurry(185);
    ASSERT_THAT(Sent("getPollfishList"), Not(IsEmpty())) << "fetched while the clock is ahead";
    // The list now carries a fetch time one day in the future, so its age is negative. If that
    // passed for fresh, no new list would be fetched until the clock had caught up.
    robot.ShiftClock(-86'400);
    Hurry(180);
    EXPECT_THAT(Sent("getPollfishList"), SizeIs(1));
    Hurry(180);
    EXPECT_THAT(Sent("getPollfishList"), IsEmpty()) << "the list fetched now is fresh";
}

TEST_F(Surveys, ClaimAllSendsEveryClaimableIdAndCanBeRepeatedAfterAFailure) {
    OpenWith({{.id = "a", .status = 4, .reward = 35},
              {.id = "x", .status = 2},
              {.id = "b", .status = 4, .reward = 12.5_dec}});
    server.AnswerGarbage("confirmReward");
    robot.Tap(kForm, kClaimAll);
    robot.Wait(0.2);
    EXPECT_THAT(Toast(), HasSubstr("Network error"));
    // The ids are joined in row order with a comma after each one, the last included. The survey
    // with status 2 is left out.
    EXPECT_THAT(Sent("confirmReward"), testing::ElementsAre(HasSubstr(R"("a,b,")")));

    server.Serve();
    for (int tap = 0; tap < 2; ++tap) {
        robot.Tap(kForm, kClaimAll);
        robot.Wait(0.8);
    }
    // The first tap claims both rewards, so the second finds nothing claimable and sends no
    // request. The failed attempt before must not have marked the rows as claimed.
    EXPECT_THAT(Sent("confirmReward"), SizeIs(1));
    EXPECT_EQ(Remarks("pollfish_get_reward"), (Texts{"a", "b"}));
    EXPECT_EQ(SpriteOf(Row(1, "Icon")), "ic_survey_2");
    EXPECT_EQ(SpriteOf(Row(2, "Icon")), "ic_survey_5");
    ExpectBalance(147.5_dec);
}

TEST_F(Surveys, EachQueuedAnimationCreditsItsOwnRewardAndClosingCreditsTheRest) {
    OpenWithTwoToClaim();
    // With userData refused the balance can't be fetched from the server, so the amounts below
    // come from the animations and from closing the form.
    server.Refuse("userData");
    for (const int row : {0, 1}) {
        robot.Tap(Row(row, "ConfirmBtn"));
        robot.Wait(0.2);
    }
    robot.Wait(0.8);
    // The second claim is already confirmed, but its animation waits behind the first, so 35 has
    // been added and 12.5 has not. Closing the form then credits the 12.5 without its animation.
    EXPECT_EQ(Cash().Bonus(), 135);
    Close();
    robot.Wait(2);
    ExpectBalance(147.5_dec);
}

TEST_F(Surveys, ABalanceThatArrivesWhileTheCoinsFlyIsNotAddedTo) {
    OpenWithTwoToClaim();
    robot.Tap(Row(0, "ConfirmBtn"));
    robot.Wait(0.2);
    // This reply brings a balance of 135 that already contains the reward. Adding 35 when the
    // coins land would give 170.
    CashOutHttpNet::Instance().GetPollfishList({});
    robot.Wait(1.5);
    ExpectBalance(135);
}

TEST_F(Surveys, APollWhileAChestPaysDoesNotDoubleItsReward) {
    GoHome();
    // OpenWith is not used here, so the player doesn't start with 100, and the final 60 is the
    // chest's reward counted once.
    OpenForm<NewSupplyBoxFormCtrl>(UIFormName::NewSupplyBoxForm)->Init(false, [] {});
    robot.Wait(1.5);
    robot.Tap(UIFormName::NewSupplyBoxForm, "Mask/OpenBtn");
    robot.Wait(0.2);
    CashOutHttpNet::Instance().GetPollfishList({});
    robot.Wait(6);
    ExpectBalance(60);
}

TEST_F(Surveys, ALateReplyIsCreditedOnceAfterTheFormHasClosed) {
    OpenWithTwoToClaim();
    server.Hold("confirmReward");
    robot.Tap(Row(0, "ConfirmBtn"));
    // The reply is held back until the loading form has given up, which makes the row tappable
    // again. The second tap must not send the claim anew while the first is still unanswered.
    ASSERT_TRUE(robot.RunUntil([&] { return !robot.Sees(CashOutFormPath::NetLoading); }));
    robot.Tap(Row(0, "ConfirmBtn"));
    // Keeps a fetched balance from hiding a missing credit while the form closes.
    server.Refuse("userData");
    Close();
    server.Serve();
    robot.Wait(0.2);
    EXPECT_THAT(Sent("confirmReward"), SizeIs(1));
    ExpectBalance(135);
    Open();
    EXPECT_EQ(SpriteOf(Row(0, "Icon")), "ic_survey_5");
}

TEST_F(Surveys, AClaimWhoseReplyWasLostIsMadeGoodFromTheServer) {
    OpenWithTwoToClaim();
    EditPlayer([](standin::Player& player) {
        // The back of the server's list is row 0 on the form. The server now regards it as claimed
        // and paid, while the client still offers it; tapping must end at the server's 135 and not
        // at 170.
        player.surveys.back().status = 5;
        player.balance = 135;
    });
    robot.Tap(Row(0, "ConfirmBtn"));
    robot.Wait(1.5);
    ExpectBalance(135);
}

TEST_F(Surveys, QuittingWhileTheCoinsFlyLosesNothing) {
    OpenWithTwoToClaim();
    robot.Tap(kForm, kClaimAll);
    robot.Wait(0.2);
    // The relaunch drops the unfinished animation. The server had booked both rewards when it
    // confirmed them, so the new session starts from 147.5.
    Relaunch();
    robot.Wait(4.5);
    ExpectBalance(147.5_dec);
}

TEST_F(Surveys, AnExtremeListStaysUsable) {
    std::vector<standin::SurveyOrder> orders = {
        {.id = "far", .createTime = INT64_MAX, .status = 77},
        {.id = "rich", .createTime = INT64_MIN, .status = 5, .reward = 123456789.123456_dec}};
    // Fills the list up to 200 rows with statuses 2 and 3, which can't be claimed. The last one is
    // then replaced by a claimable survey, hence row 199 and a balance of 100 + 1.
    for (int i = 0; i < 198; ++i) orders.push_back({.id = std::to_string(i), .status = 2 + i % 2});
    orders.back() = {.id = "last", .status = 4, .reward = 1};
    OpenWith(orders);
    EXPECT_THAT(robot.TakeFaults(), IsEmpty());
    robot.Tap(Row(199, "ConfirmBtn"));
    robot.Wait(0.1);
    Close();
    ExpectBalance(101);
}

TEST_F(Surveys, TheEntranceIsForCashModeOnly) {
    robot.Configure(Settings::kNoCashMode, "1");
    GoHome();
    EXPECT_FALSE(robot.Sees(kHome, kTile));
    EXPECT_THAT(Sent("getPollfishStatus"), IsEmpty());
}

TEST_F(Surveys, AListenerDeliversOnlyItsFirstCallback) {
    robot.Boot();
    Texts heard;
    const auto wall = std::make_shared<PollfishCloseListener>(
        [&](bool, const std::string& id) { heard.push_back(id); }, [&] { heard.push_back("none"); });
    // Of three callbacks on one listener the first is heard; the "none" and the "second" after it
    // are dropped.
    Java::CallBack(wall, "pollfishClose", {true, "first"});
    Java::CallBack(wall, "pollfishNoLoaded");
    Java::CallBack(wall, "pollfishClose", {true, "second"});
    const auto reward = std::make_shared<PollfishRewardConfirmListener>(
        [&](bool confirmed) { heard.push_back(confirmed ? "yes" : "no"); });
    PollfishUtils::ConfirmPollfishReward(reward);
    Java::CallBack(reward, "pollfishConfirm", {false});
    // Frames are run before the check so that a callback delivered late would be noticed too.
    robot.RunFrames(3);
    EXPECT_EQ(heard, (Texts{"first", "yes"}));
}

TEST_F(Surveys, TimesAreWrittenAsTheDevicesCultureDoes) {
    const int64_t evening = DateTime{2026, 3, 21, 18, 5, 9}.ToUnixMillis();
    // The first value reads the local wall time as if it were UTC. Taking off the zone's offset
    // gives the true instant: one hour east of UTC, 18:05:09 on the wall is 17:05:09 UTC. The
    // expected texts therefore hold in whatever zone the test runs.
    const int64_t instant = evening - TimeZone::OffsetMillis(TimeZone::LocalId(), evening);
    for (const auto& [tag, written] :
         {std::pair{"en", "3/21/2026, 6:05:09 PM"}, std::pair{"de", "21.3.2026, 18:05:09"}}) {
        robot.Configure(Settings::kLanguage, tag);
        Relaunch();
        EXPECT_EQ(FormatLocalDateTime(instant), written);
    }
}

}  // namespace
}  // namespace pw
