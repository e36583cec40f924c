/*
 * Runs the launch screen's bar and the time limit of the wait form. The launch bar follows a timed
 * tween, not the work that is loading: `StartLoading` stores the callback, and `StartProgress`
 * calls it with true when the tween ends. `StartLoading` therefore has to come first, or there is
 * nothing to call.
 */
#include "ui/common/loading_forms.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "state/cashout/cash_out_keys.h"
#include "state/sdk/statistics.h"
#include "ui/common/progress_bar.h"
#include "ui/forms/form_manager.h"
#include "ui/moves/timers.h"

namespace pw {

PW_COMPONENT(LaunchLoadingForm);
PW_COMPONENT(NetLoadingCtrl);

void LaunchLoadingForm::Describe(Fields& fields) {
    fields("progressBar", progressBar);
    fields("percentage", Percentage);
}

void LaunchLoadingForm::OnOpen() {
    BaseUIForm::OnOpen();
    // Forced, because an unforced 0 would lose against the progress left from an earlier opening.
    SetProgress(0, true);
    Report(APIstatEvent::show_gameloading_page);
    RizadUdevEza::WhenShowPageLoading();
}

void LaunchLoadingForm::StartLoading(Callback<void(bool)> callback) {
    onComplete = std::move(callback);
    mPersent = 1;
    // The log keeps warnings and errors only, and this line marks each start in it.
    EngineLog::Error("----开始下载资源");
}

void LaunchLoadingForm::StartProgress() {
    constexpr float kRunSeconds = 3;
    Tweens::Value(this, 0.f, 1.f, kRunSeconds, [this](float value) {
        SetProgress(value, false);
    }).Then([this] {
        if (onComplete) onComplete(true);
    });
}

void LaunchLoadingForm::SetProgress(float p, bool bForce) {
    m_progress = bForce ? p : std::max(m_progress, p);
    // Before `StartLoading` has raised `mPersent` to 1, a progress of 0.5 fills 0.7 * 0.5 = 0.35
    // of the bar.
    progressBar->SetValue(mPersent * m_progress);
    Percentage->SetText(fmt::format("Loading...{0} %", static_cast<int>(p * 100)));
}

void NetLoadingCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    timeIndex = AfterMillis(time * 1000, [] { CloseForm(CashOutFormPath::NetLoading); });
}

void NetLoadingCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Otherwise the timer of a form closed early would still fire and could close a later one.
    CancelTimer(timeIndex);
}

}  // namespace pw
