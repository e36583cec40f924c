#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/cashout/pay_type.h"
#include "ui/forms/base_form.h"

namespace pw {

class AccountBalanceCtrl;
class BankRctCtrl;
class CashOutBtnRootCtrl;
class CashOutTour;
class DangWeiRectCtrl;
class ScrollView;
struct Bracket;

/// The cash-out screen: the balance, the payout methods, the tiers and the withdraw button. It builds
/// them from the server's answer, and again when the server's day ends.
class NewCashOutFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

    void SetNeedShowCashoutGuide(bool need) { needShowGuide = need; }

    /// Shows that this tier was withdrawn by this method, whatever is selected by now.
    void CashOutSuccess(const Bracket& tier, PayType method);

    /// Points at the records button.
    void ShowFinger() { Finger->SetActive(true); }

    /// Adds a section with a withdraw button. No flow does.
    void SpwanCashOutBtnRoot();

    /// The whole seconds from a time in Unix milliseconds to the next midnight UTC.
    static int OddSecondOfDay(int64_t timeStamp);

    /// Set by the opener before the tiers arrive, to have the one-time guide run.
    bool needShowGuide = false;

private:
    void Find();
    void AddListener();
    void Show();

    void RequestTiers();
    void GetCashoutUserDataCallback(bool stored);
    void GetCashoutInfoCallback(const std::string& reply);
    void HandleGetCashoutInfoError();

    Ref<Node> AddSection(std::string_view templatePath);
    void SpwanItem();
    void SpwanDangWeiRect();
    void CleanItems();

    /// Counts `oddSecondsOfDay` down in real time, then asks for the new day's tiers.
    Routine CountDown(int64_t timeStamp);
    int SecondsToCountDown(int64_t timeStamp);

    bool GuideIsDue() const;
    void StartGuide();

    void CloseBtnOn() { CloseSelf(); }
    void RecordBtnOn();
    void TipsBtnOn();
    void OnDevicesTipsBtnClick();
    void CashOutBtnOnclicke();

    Ref<Node> RecordBtn, TipsBtn, DevicesTipsBtn, CashOutBtn, Finger;
    Ref<ScrollView> scrollRect;
    Ref<CashOutTour> tour_;

    std::vector<Ref<Node>> cashOutGoList;  // the sections that do not clean themselves
    Ref<AccountBalanceCtrl> accountBalanceCtrl;
    Ref<BankRctCtrl> bankRctCtrl;
    Ref<DangWeiRectCtrl> dangWeiRectCtr;
    Ref<pw::CashOutBtnRootCtrl> CashOutBtnRootCtrl;

    int oddSecondsOfDay = 0;          // until the server's day ends
    bool dayEndedAtLastAsk_ = false;  // the server's last answer named the day's last second
};

}  // namespace pw
