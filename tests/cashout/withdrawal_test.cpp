/*
 * Takes withdrawals from the choice of an amount through confirmation and reply to the list of
 * records, and covers unbinding a device when an account has too many. A test sets a balance with
 * OpenWith, reaches the confirmation form with ReachConfirmation and sends with TapApply. In
 * between it tells the test server to hold, refuse or replace the answer to one request, and Serve
 * puts normal answers back. The recurring question is whether a reply changes the balance and the
 * tiers exactly once, even when it arrives after the screen has moved on.
 */
#include <gmock/gmock.h>

#include <functional>

#include "cashout/cash_out_steps.h"
#include "cashout/unbinding/device_list.h"
#include "engine/bridge/java.h"
#include "engine/ui/label.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using testing::SizeIs;

// Adds what the tests for late answers and for the records share; the unbinding tests use the base
// fixture as it is.
class Withdrawing : public CashOutTest {
protected:
    /// Sends the withdrawal, and closes its form once the wait form has given up.
    void ApplyAndWalkAway() {
        TapApply();
        // With pay/v2 on hold, six seconds are enough for the wait form to give up and uncover the
        // confirmation.
        robot.Wait(6);
        // This second tap comes while the first request is unanswered and must send nothing, which
        // the callers check by counting one pay/v2.
        TapApply();
        Tap(kConfirmation, "Bg/CloseBtn");
    }
    static std::string Record(int index, std::string_view child) {
        return fmt::format("{}:Bg/ScrollView/Viewport/Content/#{}/{}", kRecords, index, child);
    }
};

using Unbinding = CashOutTest;

TEST_F(Withdrawing, ANewcomerGoesFromTheFirstChestToTheRecord) {
    SaveAtLevel(2);
    robot.Store("NeedGuideCashout", 0);
    AwaitFirstScreen();
    robot.FinishLevel();
    robot.LeaveChest();
    ExpectBothBalances(60);
    robot.Wait(3);
    robot.Tap(UIFormName::CarLockForm, "Mask/Bg/ContinueBtn");
    robot.Wait(2);
    robot.AwaitCar();

    // Recording starts before the guide does, so the steps counted further down include the first
    // one.
    Java::RecordCalls();
    Tap(UIFormName::GamePlayForm, "CashOutGuide/RedeemBtn");
    // The guide shows one caption after another, and a tap on the mask leads to the next. The
    // pause gives each caption time to appear.
    for (const char* caption : {"AccountTite", "BankTite", "DanweiTite"}) {
        robot.Wait(1);
        EXPECT_TRUE(robot.Sees(kScreen, std::string("GuideRoot/Tipe/") + caption));
        Tap(kScreen, "GuideRoot/maskBtn");
    }
    Tap(kScreen, "GuideRoot/CashOutBtn");
    EnterAccount("ann@example.com");
    EXPECT_EQ(robot.Text(kConfirmation, "Bg/ListRoot/Amount/AmountValue"), "$ 0.5");
    TapApply();
    // 100 coins are worth one dollar, so the $ 0.5 tier takes 50 of the 60 coins and the remaining
    // 10 are shown as $ 0.1.
    ExpectBothBalances(10);
    for (const char* event : {"cashout_step1", "cashout_step2", "cashout_step3", "cashout_step4",
                              "cashout_step5", "first_withdraw_success"})
        EXPECT_EQ(Reports(event), 1) << event;

    Tap(kCongratulation, "Bg/OkBtn");
    EXPECT_EQ(robot.Text(kScreen, "AccountBalance/Bg/allMoney"), "$ 0.1");
    // The newcomer's tier is gone once it has been used, so the $ 1 tier moves up to index 0.
    EXPECT_EQ(TierText(0, "MoneyText"), "$ 1");
    EXPECT_FALSE(robot.Sees(InList("BankRct/AllBankRoot/#1")));
    EXPECT_FALSE(Cash().NeedGuideCashout());

    Tap(kScreen, "Top/RecordBtn");
    // The record repeats the server's text with both decimals, whereas the confirmation form wrote
    // the same amount as $ 0.5.
    EXPECT_EQ(robot.Text(Record(0, "RpText")), "$ 0.50");
    EXPECT_EQ(robot.Text(Record(0, "GameObject/AppliedText")), "Requested");
}

TEST_F(Withdrawing, ATierIsUsedUpAndTheAccountFixed) {
    OpenWith(350.25_dec);
    ReachConfirmation(1);
    TapApply();
    Tap(kCongratulation, "Bg/OkBtn");
    // This tier costs 100 coins and can be used twice a day. Two withdrawals take 350.25 to 150.25
    // with the fraction kept.
    EXPECT_EQ(TierText(1, "RemainText"), "1 left today");

    TapWithdraw();
    // After the first withdrawal the account is settled, so the confirmation no longer offers to
    // edit it.
    EXPECT_FALSE(robot.Sees(kConfirmation, "Bg/BtnsParent/EditAgainBtn"));
    TapApply();
    Tap(kCongratulation, "Bg/OkBtn");
    // A used-up tier shows a countdown in place of the number left. The seconds are left out of
    // the comparison because they run on during the test.
    EXPECT_THAT(TierText(1, "RemainText"), testing::StartsWith("14:59:"));
    TapWithdraw();
    EXPECT_EQ(Toast(), "This amount is used up for today.");
    ExpectBothBalances(150.25_dec);
}

TEST_F(Withdrawing, AFailureCostsNothingAndCanBeTriedAgain) {
    OpenWith(60);
    ReachConfirmation(0);
    // The confirmation stays open through the three bad answers, which is why TapApply can simply
    // be repeated.
    server.AnswerGarbage("pay/v2");
    TapApply();
    EXPECT_EQ(Toast(), "Network error. Please try again later.");
    server.AnswerWith("pay/v2", Json::Object({{"message", "NeedUnbind"}}));
    TapApply();
    // The answer asks for an unbinding but names no devices, so there is nothing to list and the
    // device form stays closed.
    EXPECT_FALSE(robot.Sees(kDeviceList));
    server.AnswerWith("pay/v2", Json::Object({{"message", "No"}}));
    TapApply();
    EXPECT_EQ(Toast(), "The withdrawal was refused.");
    ExpectBothBalances(60);

    server.Serve();
    TapApply();
    ExpectBothBalances(10);
}

TEST_F(Withdrawing, ALateAnswerSettlesWhatWasSent) {
    OpenWith(300);
    ReachConfirmation(1);
    server.Hold("pay/v2");
    ApplyAndWalkAway();
    // The selection changes while the answer is outstanding. The reply must be settled against the
    // tier and method that were sent: 300 - 100 = 200. Going by the current selection would take
    // 50 and use up the newcomer's tier.
    TapTier(0);
    TapMethod(2);
    server.Serve();
    Settle();

    EXPECT_THAT(Sent("pay/v2"), SizeIs(1));
    ExpectBothBalances(200);
    EXPECT_FALSE(robot.Sees(kCongratulation, "Bg/Notice"));
    EXPECT_EQ(TierText(0, "RemainText"), "Newcomer");
    EXPECT_EQ(TierText(1, "RemainText"), "1 left today");
    // The method remembered is the one the withdrawal was sent with, not the one tapped since.
    EXPECT_EQ(Cash().UsePayType, PayType::PAYPAL);
}

TEST_F(Withdrawing, ALateAnswerIsNotTakenOffAListThatHasItAlready) {
    OpenWith(300);
    ReachConfirmation(1);
    server.Hold("pay/v2");
    ApplyAndWalkAway();
    Tap(kScreen, "Top/CloseBtn");
    // This list was made after the withdrawal: the balance is already 200 and one use is left.
    // Deducting again when the late answer comes would give 100 and no use.
    const WithdrawDetailDTO afterwards{{.balance = 200}, {{.bracketId = 1, .remanentFrequency = 1}}};
    server.AnswerWith("bracket", Json::Parse(ToJsonText(afterwards)));
    OpenScreen();
    server.Serve();
    Settle();

    EXPECT_TRUE(robot.Sees(kCongratulation));
    ExpectBothBalances(200);
    // The replaced list holds a single tier, so the one with bracketId 1 now stands at index 0.
    EXPECT_EQ(TierText(0, "RemainText"), "1 left today");
}

TEST_F(Withdrawing, ALateAnswerLeavesAConfirmationOpenedSinceAlone) {
    OpenWith(300);
    ReachConfirmation(1);
    server.Hold("pay/v2");
    ApplyAndWalkAway();
    // Opens a second confirmation while the first request is still pending. The late answer
    // belongs to the earlier form, so it takes its 100 coins but must not close this one or send
    // it.
    TapWithdraw();
    ASSERT_TRUE(robot.Sees(kConfirmation));
    server.Serve();
    Settle();
    EXPECT_TRUE(robot.Sees(kConfirmation));
    EXPECT_THAT(Sent("pay/v2"), SizeIs(1));
    ExpectBothBalances(200);
}

TEST_F(Withdrawing, RecordsShowEveryStatusAndTheServersWordsAsTheyAre) {
    OpenWith(0);
    Tap(kScreen, "Top/RecordBtn");
    EXPECT_TRUE(robot.Sees(kRecords, "Bg/Empty"));
    Tap(kRecords, "Bg/Top/CloseBtn");

    std::vector<WithdrawRecordDTO> records;
    for (int index = 0; index < 200; ++index)
        records.push_back({"2026-02-28 17:45:00", index % 5, "$", "1.50", "never shown"});
    // Markup, placeholders, line breaks and overlong texts have to appear literally; nothing from
    // the server may be formatted or parsed.
    records[5] = {"<b>{0}</b>", 1, std::string(999, 'W'), std::string(999, '8')};
    records[6].payTime = "a\nb\nc\nd" + std::string(999, 'W');
    server.AnswerWith("paydetail", Json::Parse(ToJsonText(records)));
    Tap(kScreen, "Top/RecordBtn");

    // Statuses 1 to 3 have a caption and a color of their own. The values outside that range fall
    // back to a question mark.
    const std::pair<const char*, uint32_t> statuses[] = {
        {"?", 0}, {"Requested", 0x4F5AEA}, {"Completed", 0x5AB901}, {"Failed", 0xDD2D10}, {"?", 0}};
    for (int status = 0; status < 5; ++status) {
        const Ref<Label> label = robot.Require(Record(195 + status, "GameObject/AppliedText")).Get<Label>();
        EXPECT_EQ(label->Text(), statuses[status].first);
        EXPECT_EQ(label->GetColor(), Color::FromHex(statuses[status].second));
        // The reason is visible for failed withdrawals, status 3, and hidden for the others even
        // though each record carries one.
        EXPECT_EQ(robot.Sees(Record(status, "GameObject/Reason")), status == 3);
    }
    EXPECT_EQ(robot.Text(Record(5, "TimeText")), "<b>{0}</b>");
    Tap(kRecords, "Bg/Top/CloseBtn");
}

TEST_F(Withdrawing, AFailedRequestKeepsTheLastRecordsAndAnUnreadableListForgetsThem) {
    OpenWith(0);
    const std::vector<WithdrawRecordDTO> records{{"2026-02-28 17:45:00", 2, "$", "1.50"}};
    server.AnswerWith("paydetail", Json::Parse(ToJsonText(records)));
    Tap(kScreen, "Top/RecordBtn");
    Tap(kRecords, "Bg/Top/CloseBtn");
    ASSERT_THAT(Cash().withdrawRecordDTOList.value(), SizeIs(1));

    // Whether the request is refused, fails or returns garbage, the list from the last good answer
    // is kept.
    const std::function<void()> failures[] = {[&] { server.Refuse("paydetail"); },
                                              [&] { server.Fail("paydetail"); },
                                              [&] { server.AnswerGarbage("paydetail"); }};
    for (const auto& fail : failures) {
        fail();
        Tap(kScreen, "Top/RecordBtn");
        Tap(kRecords, "Bg/Top/CloseBtn");
        EXPECT_TRUE(Cash().withdrawRecordDTOList);
    }

    // This is valid JSON of the wrong shape, an object instead of a list. Unlike a failed request
    // it replaces the old list by none at all, so no row is left on the form.
    server.AnswerWith("paydetail", Json::Parse(R"({"payTime": "a list was due"})"));
    Tap(kScreen, "Top/RecordBtn");
    EXPECT_FALSE(robot.Find(Record(0, "TimeText")));
    Tap(kRecords, "Bg/Top/CloseBtn");
    EXPECT_FALSE(Cash().withdrawRecordDTOList);
}

TEST(DeviceId, IsMaskedWhateverItsLength) {
    // The mask joins the first three and the last three characters around a star. In short ids the
    // two parts overlap: "abcd" gives "abc" and "bcd". The Cyrillic case shows that characters are
    // counted and not UTF-8 bytes, which would cut a letter in half.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefgh", "abc*fgh"}, {"abcd", "abc*bcd"}, {"a", "a*a"}, {"", "*"}, {"абвгдежз", "абв*ежз"}};
    for (const auto& [id, masked] : cases) EXPECT_EQ(MaskedDeviceId(id), masked);
}

TEST_F(Unbinding, IsPaidOnceAndMakesRoomForTheWithdrawal) {
    OpenWith(60);
    ReachConfirmation(0, "shared@example.com");
    TapApply();
    EXPECT_EQ(robot.Text(kDeviceList, "Bg/CurrenrBoundNum"), "Bound devices (2/2)");
    EXPECT_EQ(robot.Require(Robot::Join(kDeviceList, "Bg")).Rect().Size().y, 652);

    server.Hold("unbindDevice");
    Tap(kDeviceList, "Bg/Devices/#0/UnbindBtn");
    Tap(kUnbindQuestion, "Bg/ConfirmBtn");
    // While the first unbinding is unanswered, confirming again, cancelling and picking another
    // device must not send a second one, as each would be paid for.
    Tap(kUnbindQuestion, "Bg/ConfirmBtn");
    Tap(kUnbindQuestion, "Bg/CancelBtn");
    Tap(kDeviceList, "Bg/Devices/#1/UnbindBtn");
    Tap(kUnbindQuestion, "Bg/ConfirmBtn");
    server.Serve();
    Settle();
    EXPECT_THAT(Sent("unbindDevice"), SizeIs(1));
    // Unbinding costs 10 coins, which leaves exactly the 50 that the withdrawal below needs.
    ExpectBothBalances(50);

    TapApply();
    ExpectBothBalances(0);
    for (const char* event : {"account_unbind_show", "account_unbind_success"})
        EXPECT_EQ(Reports(event), 1) << event;
}

TEST_F(Unbinding, ClosesAWithdrawalThatTheBalanceNoLongerCovers) {
    OpenWith(55);
    ReachConfirmation(0, "shared@example.com");
    TapApply();
    Tap(kDeviceList, "Bg/Devices/#0/UnbindBtn");
    server.AnswerWith("unbindDevice", Json::Object({{"message", "Failed"}}));
    Tap(kUnbindQuestion, "Bg/ConfirmBtn");
    // A refused unbinding is free and leaves the question open, so it can be confirmed again.
    ExpectBothBalances(55);

    server.Serve();
    Tap(kUnbindQuestion, "Bg/ConfirmBtn");
    ExpectBothBalances(45);
    // 55 covers the withdrawal of 50 but 55 - 10 = 45 doesn't, so the confirmation is closed along
    // with the unbinding.
    EXPECT_FALSE(robot.Sees(kConfirmation));
    EXPECT_EQ(robot.Text(kScreen, "AccountBalance/Bg/oldMoney/Text"), "x45");
}

TEST_F(Unbinding, WeighsTheWithdrawalAgainstTheBalanceThatTheServerTellsAfterIt) {
    OpenWith(60);
    ReachConfirmation(0, "shared@example.com");
    TapApply();
    server.Hold("unbindDevice");
    Tap(kDeviceList, "Bg/Devices/#0/UnbindBtn");
    Tap(kUnbindQuestion, "Bg/ConfirmBtn");
    // The balance drops from 60 to 55 after the request went out. Measured by the old one, 50
    // would remain and the confirmation could stay; measured by the new one it is 45, too little.
    server.EditPlayer(robot.Sdk().DeviceId(), [](standin::Player& player) { player.balance = 55; });
    Cash().GetCashoutUserData();
    Settle();
    ASSERT_EQ(Cash().Bonus(), 55);
    server.Serve();
    Settle();
    ExpectBothBalances(45);
    EXPECT_FALSE(robot.Sees(kConfirmation));
}

TEST_F(Unbinding, ALongListScrollsAndAPriceAboveTheBalanceIsNotSent) {
    // The price is one hundredth above the balance of 60, so the client has to turn the unbinding
    // down itself without a request. Thirty devices go into the scrolling list, and the last has
    // index 29.
    WithdrawResultDTO crowd{"NeedUnbind", 60.01_dec, 30, {30, {"x", std::string(99, 'W')}}};
    crowd.boundList.back().mobileId = "<b>-{0}";
    server.AnswerWith("pay/v2", Json::Parse(ToJsonText(crowd)));
    OpenWith(60);
    ReachConfirmation(0);
    TapApply();
    Tap(kDeviceList, "Bg/LongList/Viewport/Devices/#29/UnbindBtn");
    // The id has seven characters, so masking replaces the middle dash by a star. The tag and the
    // placeholder in it must stay plain text.
    EXPECT_EQ(robot.Text(kUnbindQuestion, "Bg/Title"), "Unbind device <b>*{0}?");
    Tap(kUnbindQuestion, "Bg/ConfirmBtn");
    EXPECT_EQ(Toast(), "Your balance is too low to unbind a device.");
    EXPECT_THAT(Sent("unbindDevice"), SizeIs(0));
    Tap(kUnbindQuestion, "Bg/CancelBtn");
    Tap(kDeviceList, "Bg/CloseBtn");
}

}  // namespace
}  // namespace pw
