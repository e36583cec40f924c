#include "cashout/cash_out_steps.h"

#include "cashout/screen/tier_grid.h"
#include "engine/ui/label.h"

namespace pw {

void CashOutTest::Start(Decimal coins) {
    robot.Store("PassLevel", 4);
    robot.Store("NeedShowCashOutDevicesTips", 1);
    GoHome();
    EditPlayer([&](standin::Player& player) { player.balance = coins; });
}

void CashOutTest::OpenScreen() {
    robot.Open(kScreen);
    Settle();
}

void CashOutTest::Settle() {
    robot.Wait(0.4);
    for (const Fault& fault : robot.TakeFaults()) ADD_FAILURE() << fault.detail;
}

std::string CashOutTest::InList(std::string_view child) {
    return fmt::format("{}:ScrollView/Viewport/Content/{}", kScreen, child);
}

void CashOutTest::TapMethod(int index) {
    robot.Tap(InList(fmt::format("BankRct/AllBankRoot/#{}", index)));
    Settle();
}

Node& CashOutTest::TierCell(int index) {
    return robot.Require(InList("DangWeiRect/dangWeiPoint"))
        .GetAllInTree<DangweiItemCtrl>()
        .at(index)
        ->GetNode();
}

std::string CashOutTest::TierText(int index, std::string_view label) {
    return TierCell(index).Child<Label>(label)->Text();
}

void CashOutTest::EnterAccount(std::string_view account, std::string_view name) {
    robot.Tap(kAccountForm, "Bg/AccountText/InputField");
    robot.Type(account);
    robot.RunFrames(1);
    if (!name.empty()) {
        robot.Tap(kAccountForm, "Bg/NameText/InputField");
        robot.Type(name);
        robot.RunFrames(1);
    }
    Tap(kAccountForm, "Bg/Submit");
}

void CashOutTest::ReachConfirmation(int tier, std::string_view account) {
    TapTier(tier);
    TapWithdraw();
    EnterAccount(account);
}

std::string CashOutTest::Toast() {
    constexpr std::string_view kText = "Prefab/Item_Toast:Toast/Text";
    return robot.Sees(kText) ? robot.Text(kText) : "";
}

void CashOutTest::ExpectBothBalances(Decimal coins) {
    EXPECT_EQ(Cash().Bonus(), coins);
    EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).balance, coins);
}

}  // namespace pw
