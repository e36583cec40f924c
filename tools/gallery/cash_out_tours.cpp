/*
 * Walks through the cash-out, survey and app screens and hands each view to the gallery under a
 * name. A tour first writes a save, then launches the game, then moves on by taps or by opening a
 * form directly. Steps depend on the ones before: a screen is reached only if the earlier taps led
 * there, and some views need the player's record changed in between.
 */
#include "cashout/screen/cash_out_screen.h"
#include "cashout/screen/tier_grid.h"
#include "engine/base/time.h"
#include "engine/data/date_time.h"
#include "gallery/tours.h"
#include "state/cashout/cash_out_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw::gallery {
namespace {

using namespace CashOutFormPath;

// The index starts at 0 and follows the order of the tiers in the tree. An index past the end
// throws, which ends the tour and is reported as a stop.
void ChooseTier(Visit& visit, int index) {
    Node& grid = visit.robot.Require(
        Robot::Join(NewCashOutForm, "ScrollView/Viewport/Content/DangWeiRect/dangWeiPoint"));
    visit.robot.Tap(grid.GetAllInTree<DangweiItemCtrl>().at(index)->GetNode());
}

void Guide(Visit& visit) {
    visit.SaveRegular();
    visit.Launch();
    // Both flags are set before the first look, so the guide is already running. Each tap on the
    // mask then leads to the next of its steps.
    CashOutData::Instance().SetNeedGuideCashout(true);
    OpenForm<NewCashOutFormCtrl>(NewCashOutForm)->SetNeedShowCashoutGuide(true);
    for (const char* step : {"balance", "method", "amount"}) {
        visit.Look(step, 1.1);
        visit.Tap(NewCashOutForm, "GuideRoot/maskBtn");
    }
    visit.Look("withdraw");
}

void Withdraw(Visit& visit) {
    visit.SaveRegular();
    visit.Launch();
    visit.Tap(UIFormName::MainForm, "BG/RedeemBtn");
    visit.Look("device-tips");
    visit.Tap(DevicesTipsForm, "Bg/CloseBtn");
    visit.Look("screen");
    visit.LookAt("help", WithdrawalTipsForm);
    visit.LookAt("no-records", MyRecordForm);
    // The fourth tier has conditions still to be met, so the button only brings up a toast. The
    // wait lets it go before the first tier is chosen, which leads on to the account form.
    ChooseTier(visit, 3);
    visit.Look("conditions");
    visit.robot.Tap(NewCashOutForm, "CashOutBtn");
    visit.Look("toast", 0.4);
    visit.robot.Wait(1.5);

    ChooseTier(visit, 0);
    visit.Tap(NewCashOutForm, "CashOutBtn");
    visit.Look("account");
    visit.Tap(InformationForm, "Bg/AccountText/InputField");
    visit.robot.Type("shared@example.com");
    // A frame passes between typing and submitting.
    visit.robot.RunFrames(1);
    visit.Tap(InformationForm, "Bg/Submit");
    visit.Look("confirmation", 1.5);
    visit.Tap(WithdrawalForm, "Bg/BtnsParent/ApplyBtn");
    visit.Look("devices");
    // The first Apply leads to the list of devices. One must be unbound before the second Apply is
    // accepted.
    visit.Tap(UnbindDevicesForm, "Bg/Devices/#0/UnbindBtn");
    visit.Look("unbind");
    visit.Tap(UnbindConfirmForm, "Bg/ConfirmBtn");
    visit.Tap(WithdrawalForm, "Bg/BtnsParent/ApplyBtn");
    visit.Look("accepted");
    visit.Tap(CongratulationForm, "Bg/OkBtn");
    visit.Look("afterwards");

    visit.EditPlayer([](standin::Player& player) {
        // The withdrawal accepted above must exist, or at(0) throws. Its time is read before the
        // insertion moves it, and the two records a day older go in front of it.
        const int64_t yesterday = player.withdrawals.at(0).time - kMillisPerDay;
        player.withdrawals.insert(player.withdrawals.begin(),
                                  {{1, 100, yesterday, standin::Withdrawal::kFailed},
                                   {1, 100, yesterday, standin::Withdrawal::kPaid}});
    });
    visit.LookAt("records", MyRecordForm);
    visit.LookAt("unbound", UnbindNoticeForm);
    visit.LookAt("waiting", NetLoading);
}

void SurveysAndApps(Visit& visit) {
    visit.SaveRegular();
    visit.Launch();
    visit.LookAt("no-surveys", SurveyForm);
    visit.EditPlayer([](standin::Player& player) {
        const int64_t now = WallClock::UnixMillis();
        // One survey for each status from 1 to 5, deliberately out of order, with the status in
        // its name.
        for (const int status : {5, 3, 2, 4, 1})
            player.surveys.push_back({fmt::format("sample-{}", status), now, now, status, 35});
        player.withdrawals.push_back({.coins = 50});
    });
    // The game is restarted so that the new launch starts from the changed player.
    visit.robot.Quit();
    visit.Launch();
    visit.Look("entrances");
    visit.LookAt("surveys", SurveyForm);
    visit.LookAt("survey-rules", SurveyRulesForm);
    visit.LookAt("apps", AppRecommendForm);
    visit.LookAt("app-rules", AppRecommendRulesForm);
}

}  // namespace

// The gallery picks tours by the start of their names: "cash" takes the first two, "offers" the
// last.
Tours CashOutTours() { return {{"cash-guide", Guide}, {"cash-out", Withdraw}, {"offers", SurveysAndApps}}; }

}  // namespace pw::gallery
