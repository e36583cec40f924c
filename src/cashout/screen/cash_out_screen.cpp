/*
 * Runs the cash-out screen from the request for tiers to the opening of the withdrawal form.
 * Opening asks for user data if none was ever received, then for the offer, whose reply is stored
 * in CashOutData and drawn as sections. A countdown then runs to the end of the server's day,
 * removes the sections and asks again, so the same reply path builds the screen each time. The
 * grid and the method row write the chosen tier and method to CashOutData, where the withdraw
 * button reads them. Between days there are no sections, so code that can run then tests the grid
 * for null.
 */
#include "cashout/screen/cash_out_screen.h"

#include <cmath>

#include "cashout/common/offer.h"
#include "cashout/common/screen_moves.h"
#include "cashout/screen/balance_panel.h"
#include "cashout/screen/method_row.h"
#include "cashout/screen/tier_grid.h"
#include "cashout/screen/tour.h"
#include "cashout/store/withdraw_button_root.h"
#include "engine/base/time.h"
#include "engine/content/templates.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "gameplay/guide/cash_out_guide.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "state/sdk/super_sdk.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

// Each ask covers the screen with the wait form for a moment, and a tap that it meets is lost.
constexpr int kPauseForAStuckDay = 10;

/// The first reason why the player cannot have the tier now.
std::optional<CashOutText> Obstacle(const Bracket& tier) {
    // The order decides which toast appears when several conditions fail. A player with too few
    // coins who also lacks sign-in days sees BalanceTooLow, and TooFewSignIns only once the coins
    // suffice.
    const CashOutData& data = CashOutData::Instance();
    if (tier.remanentFrequency <= 0) return CashOutText::NoTimesLeft;
    if (data.Bonus() < tier.balance) return CashOutText::BalanceTooLow;
    if (CurrentOffer().userData.signedDays < tier.needSignDays) return CashOutText::TooFewSignIns;
    if (data.DailyTasksCompletedDays() < tier.dailyTasks || data.PassLevel() < tier.level)
        return CashOutText::ConditionsNotMet;
    return std::nullopt;
}

}  // namespace

PW_COMPONENT(NewCashOutFormCtrl);

void NewCashOutFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    Find();
    AddListener();
    Show();
}

void NewCashOutFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    EventDispatcher::Dispatch(CashOutEventName::OnCashOutFormClosed);
    // The countdown draws on the grid and would ask for tiers again, so it stops before the
    // sections go.
    StopRoutines();
    CleanItems();
}

void NewCashOutFormCtrl::Find() {
    scrollRect = Child<ScrollView>("ScrollView");
    Finger = Child("Top/RecordBtn/Finger");
    tour_ = Child<CashOutTour>("GuideRoot");
}

void NewCashOutFormCtrl::AddListener() {
    BindClick("Top/CloseBtn", &NewCashOutFormCtrl::CloseBtnOn);
    RecordBtn = BindClick("Top/RecordBtn", &NewCashOutFormCtrl::RecordBtnOn);
    TipsBtn = BindClick("Top/TipsBtn", &NewCashOutFormCtrl::TipsBtnOn);
    DevicesTipsBtn = BindClick("DevicesTipsBtn", &NewCashOutFormCtrl::OnDevicesTipsBtnClick);
    CashOutBtn = BindClick("CashOutBtn", &NewCashOutFormCtrl::CashOutBtnOnclicke);
}

void NewCashOutFormCtrl::Show() {
    CashOutData& data = CashOutData::Instance();
    // Dropping the old offer first means that a failed request leaves none behind to be taken for
    // the current one.
    data.withdrawDetailDTO.reset();
    OpenForm(CashOutFormPath::NetLoading);
    if (data.EverGotUserData())
        RequestTiers();
    else
        data.GetCashoutUserData({this, &NewCashOutFormCtrl::GetCashoutUserDataCallback});
}

void NewCashOutFormCtrl::RequestTiers() {
    CashOutHttpNet::Instance().CashOutInfoConfig({this, &NewCashOutFormCtrl::GetCashoutInfoCallback});
}

void NewCashOutFormCtrl::GetCashoutUserDataCallback(bool stored) {
    // The wait form opened by Show stays up across both requests; GetCashoutInfoCallback closes
    // it. Only a failure closes it here.
    if (stored) return RequestTiers();
    CloseForm(CashOutFormPath::NetLoading);
    HandleGetCashoutInfoError();
}

void NewCashOutFormCtrl::GetCashoutInfoCallback(const std::string& reply) {
    CloseForm(CashOutFormPath::NetLoading);
    const auto offer = ReadReply<WithdrawDetailDTO>("CashOutInfoConfig", reply);
    if (!offer) return HandleGetCashoutInfoError();

    // The offer and balance are kept even if the form has closed meanwhile. They must be stored
    // before SpwanItem, since the sections read the current offer as they are built.
    CashOutData::Instance().withdrawDetailDTO = offer;
    CashOutData::Instance().SetBonus(offer->userData.balance);
    if (!IsOpen()) return;
    SpwanItem();
    // The countdown writes to the grid, so it starts after SpwanItem has made one.
    StartRoutine(CountDown(offer->userData.timestamp));
    StartGuide();
}

void NewCashOutFormCtrl::HandleGetCashoutInfoError() {
    ShowToast(CashOutText::NetworkError);
    if (!IsOpen()) return;
    Child("Offline")->SetActive(true);
    // The guide needs the sections to point at, so with no offer the form closes instead of
    // staying open offline. The guide's flags are left set, so it is still due.
    if (GuideIsDue()) CloseSelf();
}

Ref<Node> NewCashOutFormCtrl::AddSection(std::string_view templatePath) {
    return Templates::Instantiate(templatePath, scrollRect->Content());
}

void NewCashOutFormCtrl::SpwanItem() {
    // The balance card hangs on the form itself rather than in the scroll content, so it does not
    // scroll with the other sections.
    const Ref<Node> balance = Templates::Instantiate("Prefab/AccountBalance", GetNode());
    balance->SetSiblingIndex(1);
    cashOutGoList.push_back(balance);
    accountBalanceCtrl = balance->Get<AccountBalanceCtrl>();
    accountBalanceCtrl->Init();

    cashOutGoList.push_back(AddSection("Prefab/BankTiltle"));
    bankRctCtrl = AddSection("Prefab/BankRct")->Get<BankRctCtrl>();
    bankRctCtrl->Init(static_cast<int>(CurrentOffer().userData.accounts.size()));

    cashOutGoList.push_back(AddSection("Prefab/DangWeiTiltle"));
    SpwanDangWeiRect();

    for (const Ref<Node>& button : {TipsBtn, RecordBtn, CashOutBtn}) button->SetActive(true);
    DevicesTipsBtn->SetActive(SuperSdk::GetCashoutTipsSwitch());
}

// Separate from SpwanItem because CashOutSuccess rebuilds the grid alone.
void NewCashOutFormCtrl::SpwanDangWeiRect() {
    dangWeiRectCtr = AddSection("Prefab/DangWeiRect")->Get<DangWeiRectCtrl>();
    dangWeiRectCtr->Init(static_cast<int>(CurrentOffer().bracketList.size()));
}

void NewCashOutFormCtrl::SpwanCashOutBtnRoot() {
    CashOutBtnRootCtrl = AddSection("Prefab/CashOutBtnRoot")->Get<pw::CashOutBtnRootCtrl>();
    CashOutBtnRootCtrl->Init(this);
}

// Each reference is emptied before its section is destroyed, so a second call finds nothing to do.
// That happens when the form closes while the next day's tiers are being fetched.
void NewCashOutFormCtrl::CleanItems() {
    for (const Ref<Node>& section : std::exchange(cashOutGoList, {}))
        if (section) section->Destroy();
    if (const auto row = std::exchange(bankRctCtrl, nullptr)) row->Clean();
    if (const auto grid = std::exchange(dangWeiRectCtr, nullptr)) grid->Clean();
    if (const auto root = std::exchange(CashOutBtnRootCtrl, nullptr)) root->Clean();
}

int NewCashOutFormCtrl::OddSecondOfDay(int64_t timeStamp) {
    constexpr int64_t kMillisPerDay = 86'400'000;
    // The second remainder keeps times before 1970 in range: -1000 gives 86,399,000 and so 1
    // second left. Midnight itself gives a full 86,400 seconds, and 86,399,500 gives 0, because
    // part seconds are dropped.
    const int64_t timeOfDay = (timeStamp % kMillisPerDay + kMillisPerDay) % kMillisPerDay;
    return static_cast<int>((kMillisPerDay - timeOfDay) / 1000);
}

int NewCashOutFormCtrl::SecondsToCountDown(int64_t timeStamp) {
    const int seconds = OddSecondOfDay(timeStamp);
    // The day ends at once and the tiers are asked for again; a server that keeps naming the day's last
    // second is asked after a pause, not without one.
    const bool stuck = seconds == 0 && dayEndedAtLastAsk_;
    dayEndedAtLastAsk_ = seconds == 0;
    return stuck ? kPauseForAStuckDay : seconds;
}

// Each step waits for a moment of real time, the next whole second before the day ends, rather than for a
// second: so time away from the window comes off once, whether or not frames ran meanwhile.
Routine NewCashOutFormCtrl::CountDown(int64_t timeStamp) {
    oddSecondsOfDay = SecondsToCountDown(timeStamp);
    const double dayEnds = Time::RealNow() + oddSecondsOfDay;
    while (oddSecondsOfDay > 0) {
        dangWeiRectCtr->ItemsCountDown(oddSecondsOfDay);
        const int next = oddSecondsOfDay - 1;
        co_await RealSeconds(static_cast<float>(dayEnds - next - Time::RealNow()));
        const int left = static_cast<int>(std::ceil(dayEnds - Time::RealNow()));  // fewer after time away
        // With 10 seconds left, a normal step gives 9. If 6.2 seconds passed instead, 3.8 remain
        // and the count jumps to 4. Taking the smaller value makes the count fall by at least one
        // each step, even if the wait ends slightly early. A day that ended meanwhile gives 0 or
        // less and ends the loop.
        oddSecondsOfDay = std::min(next, left);
    }
    // The old day's tiers go before the request, so nothing outdated can be chosen while it runs.
    CleanItems();
    OpenForm(CashOutFormPath::NetLoading);
    RequestTiers();
}

bool NewCashOutFormCtrl::GuideIsDue() const {
    return needShowGuide && CashOutData::Instance().NeedGuideCashout();
}

// At most one of the three is shown for each answer, with the tour first. An unbind notice that
// loses its turn can still appear after a later answer, as its flag is not changed here.
void NewCashOutFormCtrl::StartGuide() {
    CashOutData& data = CashOutData::Instance();
    if (GuideIsDue()) {
        // Both flags are cleared before the tour begins, so the answer after the day's end does
        // not start it again.
        data.SetNeedGuideCashout(false);
        needShowGuide = false;
        if (const auto overlay = GuideCtrl::Instance()) overlay->HideCashOutGuide();
        tour_->Begin(CashOutBtn, scrollRect);
    } else if (SuperSdk::GetCashoutTipsSwitch() && data.NeedShowCashOutDevicesTips()) {
        OpenForm(CashOutFormPath::DevicesTipsForm);
        data.SetNeedShowCashOutDevicesTips(false);
    } else if (CurrentOffer().userData.unbingNotice) {
        OpenForm(CashOutFormPath::UnbindNoticeForm);
    }
}

void NewCashOutFormCtrl::RecordBtnOn() {
    Finger->SetActive(false);
    OpenForm(CashOutFormPath::MyRecordForm);
}

void NewCashOutFormCtrl::TipsBtnOn() { OpenForm(CashOutFormPath::WithdrawalTipsForm); }
void NewCashOutFormCtrl::OnDevicesTipsBtnClick() { OpenForm(CashOutFormPath::DevicesTipsForm); }

void NewCashOutFormCtrl::CashOutBtnOnclicke() {
    tour_->FinishAtLastStep();
    // Until this grid has a selection, the shared one is left over from an earlier list.
    if (!dangWeiRectCtr || !dangWeiRectCtr->HasSelection()) return;

    const CashOutData& data = CashOutData::Instance();
    // The tier is checked before the method, so a player who lacks both hears about the tier
    // first.
    if (const auto obstacle = Obstacle(data.selectedBracket.value())) return ShowToast(*obstacle);
    if (!bankRctCtrl->HasSelection()) return ShowToast(CashOutText::NoMethod);
    // Without a stored account for the chosen method, the player is sent to enter one before
    // withdrawing.
    OpenForm(data.GetCashoutAccount(data.UsePayType).empty() ? CashOutFormPath::InformationForm
                                                             : CashOutFormPath::WithdrawalForm);
}

void NewCashOutFormCtrl::CashOutSuccess(const Bracket& tier, PayType method) {
    // The result can arrive while the sections are gone; the next answer will draw the new state.
    if (!dangWeiRectCtr) return;
    accountBalanceCtrl->GuideShow();
    bankRctCtrl->HideOtherBankType(method);
    if (IsNewcomerTier(tier)) {
        // Newcomer tiers leave the stored offer, which shifts the positions of the tiers after
        // them. Cells find their tier by position, so the grid is rebuilt rather than refreshed.
        if (auto& offer = CashOutData::Instance().withdrawDetailDTO)
            std::erase_if(offer->bracketList, IsNewcomerTier);
        dangWeiRectCtr->Clean();
        SpwanDangWeiRect();
    } else {
        dangWeiRectCtr->RefreshItem();
    }
    // A used-up cell gets its remaining time only from this call. Without it, a cell used up just
    // now would keep its old text until the countdown's next step.
    dangWeiRectCtr->ItemsCountDown(oddSecondsOfDay);
}

}  // namespace pw
