/*
 * Polls for a waiting reward and refreshes the cached survey list when there is one or the list is
 * old. Polling starts with the tile, stops when a reward is found or the survey form opens, and
 * resumes when that form closes.
 */
#include "cashout/surveys/survey_entrance.h"

#include "cashout/surveys/survey_screen.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

constexpr float kPollSeconds = 180;
constexpr int64_t kListFreshSeconds = 600;

// A list fetched while the clock was ahead is of an age that nobody knows once the clock is set right.
bool ListIsStale() {
    const int64_t age =
        WallClock::UnixMillis() / 1000 - CashOutData::Instance().lastGetPollfishListTimeSeconds;
    // An age of exactly 600 seconds is still fresh; 601 is stale.
    return age < 0 || age > kListFreshSeconds;
}

}  // namespace

PW_COMPONENT(SurveyEntranceCtrl);

void SurveyEntranceCtrl::Describe(Fields& fields) {
    fields("bg", bg);
    fields("moreMoneyText", moreMoneyText);
    fields("redDot", redDot);
}

void SurveyEntranceCtrl::OnStart() {
    BindClick(bg, &SurveyEntranceCtrl::OpenSurveys);
    Listen(CashOutEventName::ConfirmAllSurveySuccess, [this] { redDot->SetActive(false); });
    ResumePolling();
}

void SurveyEntranceCtrl::OpenSurveys() {
    const auto form = OpenForm<SurveyFormCtrl>(CashOutFormPath::SurveyForm);
    // If the form fails to open, polling carries on, since no close callback would restart it.
    if (!form) return;
    StopRoutine(polling_);
    form->SetCloseCallback({this, &SurveyEntranceCtrl::ResumePolling});
    Report(CashOutStatEvent::pollfish_click_entrance);
}

void SurveyEntranceCtrl::ResumePolling() {
    if (!Exists()) return;
    // Ending the earlier routine first keeps two polls from running side by side.
    StopRoutine(polling_);
    polling_ = StartRoutine(Poll());
}

Routine SurveyEntranceCtrl::Poll() {
    while (true) {
        // The request comes before the wait, so closing the form asks the server at once.
        CashOutHttpNet::Instance().GetPollfishStatus({this, &SurveyEntranceCtrl::OnStatus});
        co_await Seconds(kPollSeconds);
    }
}

void SurveyEntranceCtrl::OnStatus(const std::optional<PollfishStatusDTO>& reply) {
    // A failed request leaves the dot as it is, and the next round asks again.
    if (!reply || !Exists()) return;
    if (reply->status) {
        redDot->SetActive(true);
        StopRoutine(polling_);
    }
    if (reply->status || ListIsStale()) CashOutHttpNet::Instance().GetPollfishList({});
}

}  // namespace pw
