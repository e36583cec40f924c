#include "cashout/screen/cash_out_screen.h"

#include <gmock/gmock.h>

#include "cashout/cash_out_steps.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

using testing::SizeIs;

constexpr int64_t kDay = 86'400'000;

class CashOutScreen : public CashOutTest {
protected:
    void Offer(std::vector<Bracket> tiers, std::vector<Account> methods = {{"PAYPAL", true}},
               int64_t time = 0) {
        const WithdrawDetailDTO offer{{.balance = 500, .timestamp = time, .accounts = methods}, tiers};
        server.AnswerWith("bracket", Json::Parse(ToJsonText(offer)));
    }
    float HeightOf(std::string_view section) { return robot.Require(InList(section)).Rect().Size().y; }
};

TEST(ServerDay, EndsAtMidnightUtc) {
    const std::pair<int64_t, int> cases[] = {
        {20'000 * kDay, 86'400}, {kDay - 500, 0}, {kDay - 3'661'999, 3661}, {-1000, 1}};
    for (const auto& [time, left] : cases) EXPECT_EQ(NewCashOutFormCtrl::OddSecondOfDay(time), left) << time;
}

TEST_F(CashOutScreen, NamesTheFirstThingThatStandsInTheWay) {
    const std::pair<Bracket, const char*> cases[] = {
        {{.balance = 501, .remanentFrequency = 0}, "This amount is used up for today."},
        {{.balance = 501, .remanentFrequency = 1, .needSignDays = 1},
         "Your balance is too low for this amount."},
        {{.remanentFrequency = 1, .needSignDays = 1, .dailyTasks = 2, .level = 5},
         "Sign in on more days first."},
        {{.remanentFrequency = 1, .dailyTasks = 1}, "Meet the conditions for this amount first."},
        {{.remanentFrequency = 1, .level = 5}, "Meet the conditions for this amount first."},
        {{.balance = 500, .remanentFrequency = 1, .level = 4}, ""},
    };
    std::vector<Bracket> tiers;
    for (const auto& [tier, toast] : cases) {
        tiers.push_back(tier);
        tiers.back().bracketId = static_cast<int>(tiers.size());
        tiers.back().currency = "$";
    }
    Offer(tiers);
    OpenWith(0);
    for (int index = 0; index < std::ssize(cases); ++index) {
        robot.Wait(1.5);
        TapTier(index);
        TapWithdraw();
        EXPECT_EQ(Toast(), cases[index].second) << index;
    }
    EXPECT_TRUE(robot.Sees(kAccountForm));
    EXPECT_EQ(HeightOf("DangWeiRect"), 2 * 200 + 125 + 40);
}

TEST_F(CashOutScreen, ASignInCountsOnceAndOpensItsTier) {
    const std::string row = InList("DangWeiRect/dangWeiPoint/ItemDetail/Bg/SignIn");
    const auto signIn = [&] { robot.Tap(row + "/GoBtn"), Settle(); };
    OpenWith(320);
    TapTier(3);
    robot.Sdk().SetAdMode(AdMode::Skip);
    signIn();
    EXPECT_THAT(Sent("signin"), SizeIs(0));

    robot.Sdk().SetAdMode(AdMode::Reward);
    server.Fail("signin");
    signIn();
    EXPECT_EQ(Toast(), "Network error. Please try again later.");
    EXPECT_EQ(robot.Text(row + "/Text"), "Days signed in (0/1)");

    server.Serve();
    server.TakeRequests();
    signIn();
    TapTier(4);
    signIn();
    EXPECT_THAT(Sent("signin"), SizeIs(1));
    EXPECT_EQ(robot.Text(row + "/Text"), "Days signed in (1/3)");
    ExpectBothBalances(320);

    ReachConfirmation(3);
    TapApply();
    ExpectBothBalances(20);

    Tap(kCongratulation, "Bg/OkBtn");
    TapTier(2);
    robot.Tap(InList("DangWeiRect/dangWeiPoint/ItemDetail/Bg/Level/GoBtn"));
    Settle();
    EXPECT_FALSE(robot.Sees(kScreen));
}

TEST_F(CashOutScreen, TimeAwayComesOffTheCountdownOnceAndANewDayIsFetched) {
    Offer({{.bracketId = 1, .balance = 100}}, {{"DANA"}}, kDay - 12'000);
    OpenWith(0);
    EXPECT_EQ(TierText(0, "RemainText"), "00:00:12");
    robot.Focus(false);
    robot.Wait(5);
    robot.Focus(true);
    robot.Wait(1);
    EXPECT_EQ(TierText(0, "RemainText"), "00:00:06");

    Offer({{.bracketId = 1, .balance = 100, .remanentFrequency = 2}});
    robot.Wait(6);
    EXPECT_EQ(TierText(0, "RemainText"), "2 left today");
    EXPECT_EQ(robot.Require(InList(".")).ChildCount(), 4);
}

TEST_F(CashOutScreen, AServerStuckInTheDaysLastSecondIsNotFlooded) {
    Offer({{.bracketId = 1}}, {}, kDay - 500);
    OpenWith(0);
    EXPECT_THAT(Sent("bracket"), SizeIs(2));
    // Each ask covers the screen with the wait form, so they come seldom.
    robot.Wait(9);
    EXPECT_THAT(Sent("bracket"), SizeIs(0));
    robot.Wait(1.5);
    EXPECT_THAT(Sent("bracket"), SizeIs(1));
    Tap(kScreen, "Top/CloseBtn");
    EXPECT_FALSE(robot.Sees(kScreen));
}

TEST_F(CashOutScreen, ATierLeftOverFromAnEarlierListCannotBeWithdrawn) {
    OpenWith(60);
    Tap(kScreen, "Top/CloseBtn");
    Offer({});
    OpenScreen();
    TapWithdraw();
    EXPECT_EQ(robot.Screens().back(), kScreen);
}

TEST_F(CashOutScreen, ManyAndUnknownMethodsStayUsable) {
    const Bracket tier{.balance = 50, .remanentFrequency = 1, .currency = "<b>{0}" + std::string(300, 'W')};
    Offer({tier}, {{std::string(300, 'W'), true}, {"RABBITLINEPAY", true}, {"PIX"}, {"MASTERCARD", true}});
    OpenWith(0);
    EXPECT_EQ(Cash().UsePayType, PayType::RABBITLINEPAY);
    TapMethod(3);
    EXPECT_EQ(Cash().UsePayType, PayType::MASTERCARD);
    EXPECT_EQ(robot.Require(InList("BankRct/EditRoot/EditParte/Bg/sanjiao")).Rect().AnchoredPosition().x,
              -236);
    Tap(kScreen, "Top/CloseBtn");

    Offer({tier}, {{"SHELLS"}});
    OpenScreen();
    EXPECT_EQ(HeightOf("BankRct"), 150);
    TapWithdraw();
    EXPECT_EQ(Toast(), "No payout method is available.");
}

TEST_F(CashOutScreen, CanBeLeftWhateverTheServerDoes) {
    Start(60);
    server.Refuse();
    OpenScreen();
    EXPECT_EQ(Toast(), "Network error. Please try again later.");
    Tap(kScreen, "Top/CloseBtn");

    // The guide waits for an opening that works.
    server.Serve();
    server.AnswerGarbage("bracket");
    Cash().SetNeedGuideCashout(true);
    OpenForm<NewCashOutFormCtrl>(kScreen)->SetNeedShowCashoutGuide(true);
    Settle();
    EXPECT_FALSE(robot.Sees(kScreen));
    EXPECT_TRUE(Cash().NeedGuideCashout());

    server.Hold("bracket");
    OpenScreen();
    robot.Wait(6);
    Tap(kScreen, "Top/CloseBtn");
    Cash().SetBonus(0);
    server.Serve();
    Settle();
    EXPECT_FALSE(robot.Sees(kScreen));
    ExpectBothBalances(60);
}

TEST_F(CashOutScreen, TheDeviceTipsComeOnceAndBeforeAnUnbindNotice) {
    Start(0);
    Cash().SetNeedShowCashOutDevicesTips(true);
    EditPlayer([](standin::Player& player) { player.unbindNotice = true; });
    OpenScreen();
    Tap(CashOutFormPath::DevicesTipsForm, "Bg/CloseBtn");
    Tap(CashOutFormPath::UnbindNoticeForm, "Bg/CloseBtn");
    Tap(kScreen, "Top/TipsBtn");
    Tap(CashOutFormPath::WithdrawalTipsForm, "Bg/CloseBtn");
    Tap(kScreen, "Top/CloseBtn");
    OpenScreen();
    EXPECT_EQ(robot.Screens().back(), kScreen);
}

}  // namespace
}  // namespace pw
