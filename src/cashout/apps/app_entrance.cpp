/*
 * Reveals the tile and its red dot, at the start if the switch is on and the player has a
 * successful withdrawal, or later when an event asks for it. The events run the same two methods
 * but do not repeat those tests, so their sender must have decided that the tile is due.
 */
#include "cashout/apps/app_entrance.h"

#include "engine/scene/components/fields.h"
#include "state/cashout/cash_out_data.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"

namespace pw {

PW_COMPONENT(AppRecommendEntranceCtrl);

void AppRecommendEntranceCtrl::Describe(Fields& fields) {
    fields("bg", bg);
    fields("moreGameText", moreGameText);
    fields("redDot", redDot);
}

void AppRecommendEntranceCtrl::OnStart() {
    BindClick(bg, &AppRecommendEntranceCtrl::OpenApps);
    // Listening starts before the early return below, so that a tile which starts hidden can still
    // appear.
    Listen(CashOutEventName::ShowAppRecommendEntrance, &AppRecommendEntranceCtrl::Show);
    Listen(CashOutEventName::CheckShowAppRecommendEntranceRedDot, &AppRecommendEntranceCtrl::CheckShowRedDot);

    CashOutData& cash = CashOutData::Instance();
    if (!cash.AppRecommnedSwitch() || !cash.SuccessWithdrawalUser()) return;
    Show();
    CheckShowRedDot();
}

void AppRecommendEntranceCtrl::Show() {
    bg->SetActive(true);
    moreGameText->SetActive(true);
}

void AppRecommendEntranceCtrl::CheckShowRedDot() {
    const CashOutData& cash = CashOutData::Instance();
    // Without a list the dot stays as it is.
    if (!cash.appRecommendList) return;
    // With a stored maximum of 12, apps 10 and 13 bring up the dot because of 13.
    for (const AppRecommendItemDTO& app : *cash.appRecommendList)
        if (app.id > cash.MaxAppRecommendId()) return redDot->SetActive(true);
}

void AppRecommendEntranceCtrl::OpenApps() {
    // This hides the dot only; the stored maximum rises when AppRecommendFormCtrl builds its rows.
    redDot->SetActive(false);
    OpenForm(CashOutFormPath::AppRecommendForm);
    Report(CashOutStatEvent::click_gameshare_entrance);
}

}  // namespace pw
