#pragma once

#include "cashout/entrance_test.h"
#include "engine/data/json.h"

namespace pw {

/// A player at the home screen, and the steps through the cash-out screens.
class CashOutTest : public EntranceTest {
protected:
    static constexpr std::string_view kScreen = CashOutFormPath::NewCashOutForm,
                                      kAccountForm = CashOutFormPath::InformationForm,
                                      kConfirmation = CashOutFormPath::WithdrawalForm,
                                      kCongratulation = CashOutFormPath::CongratulationForm,
                                      kDeviceList = CashOutFormPath::UnbindDevicesForm,
                                      kUnbindQuestion = CashOutFormPath::UnbindConfirmForm,
                                      kRecords = CashOutFormPath::MyRecordForm;

    /// Boots with that many coins on the server, four levels passed and the device tips seen.
    void Start(Decimal coins);
    void OpenScreen();
    void OpenWith(Decimal coins) { Start(coins), OpenScreen(); }

    /// Lets a request come back and a dialog pop in, and checks the labels that are then on screen.
    void Settle();

    void Tap(std::string_view form, std::string_view child) { robot.Tap(form, child), Settle(); }
    void TapMethod(int index);
    void TapTier(int index) { robot.Tap(TierCell(index)), Settle(); }
    void TapWithdraw() { Tap(kScreen, "CashOutBtn"); }
    void TapApply() { Tap(kConfirmation, "Bg/BtnsParent/ApplyBtn"); }
    void EnterAccount(std::string_view account, std::string_view name = {});

    /// From the screen to the confirmation, for a player without an account.
    void ReachConfirmation(int tier, std::string_view account = "ann@example.com");

    Node& TierCell(int index);
    std::string TierText(int index, std::string_view label);
    static std::string InList(std::string_view child);

    /// The toast that is showing, or nothing.
    std::string Toast();

    void ExpectBothBalances(Decimal coins);
};

}  // namespace pw
