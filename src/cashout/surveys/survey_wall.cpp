/*
 * Carries calls to the Java survey SDK and brings its answers back. The PollfishUtils functions
 * call out, and the listeners passed along receive the replies in Invoke, by method name. Each
 * listener lets one answer through with an atomic flag and queues its callback for the main
 * thread.
 */
#include "cashout/surveys/survey_wall.h"

#include <fmt/format.h>

#include "cashout/surveys/survey_screen.h"
#include "core/log.h"
#include "core/timing/main_thread_handler.h"
#include "engine/bridge/java.h"
#include "state/cashout/cash_out_keys.h"
#include "state/sdk/super_sdk.h"
#include "ui/forms/form_manager.h"

namespace pw {

// The string names the Java interface that this proxy implements, so it has to match the Java side
// exactly.
PollfishCloseListener::PollfishCloseListener(CloseHandler onClose, Action onNotLoaded)
    : JavaProxy("com.qv.baselib.base.offerwall.pollfish.listener.PollfishCloseListener"),
      onClose_(std::move(onClose)),
      onNotLoaded_(std::move(onNotLoaded)) {}

JavaValue PollfishCloseListener::Invoke(std::string_view method, const JavaArgs& args) {
    // The method is tested before the flag, so an unrelated call does not use the flag up. The
    // queued lambda holds its own copy of the handler and needs nothing from the listener when it
    // runs.
    if (method == "pollfishClose" && !closed_.exchange(true) && onClose_)
        MainThreadHandler::Enqueue(
            [onClose = onClose_, args] { onClose(args.at(0).As<bool>(), args.at(1).As<std::string>()); });
    // Shares the flag with the branch above: after a close this report is dropped, and the other
    // way round.
    if (method == "pollfishNoLoaded" && !closed_.exchange(true) && onNotLoaded_)
        MainThreadHandler::Enqueue(onNotLoaded_);
    return {};
}

PollfishRewardConfirmListener::PollfishRewardConfirmListener(Callback<void(bool)> callback)
    : JavaProxy("com.qv.baselib.base.offerwall.pollfish.listener.PollfishRewardConfirmListener"),
      callback_(std::move(callback)) {}

JavaValue PollfishRewardConfirmListener::Invoke(std::string_view method, const JavaArgs& args) {
    if (method != "pollfishConfirm") return {};
    const bool isConfirm = args.at(0).As<bool>();
    Log::Info(fmt::format("ConfirmPollfishReward1:{}", isConfirm));
    // The first log line appears for each answer, the second only for the one that is passed on.
    if (closed_.exchange(true)) return {};
    Log::Info(fmt::format("ConfirmPollfishReward2:{}", isConfirm));
    if (callback_) MainThreadHandler::Enqueue([callback = callback_, isConfirm] { callback(isConfirm); });
    return {};
}

namespace PollfishUtils {

void ShowPollfish(std::string_view entrance, std::shared_ptr<PollfishCloseListener> listener,
                  bool isFromPortal) {
    // Java receives these by position, so their order and types must stay in step with its method.
    Java::Call(SuperSdk::mAndroid, "showPollfish", {isFromPortal, entrance, std::move(listener)});
}

bool IsPollfishReady() {
    const bool ready = Java::Call(SuperSdk::mAndroid, "isPollfishReady").As<bool>();
    Log::Info(fmt::format("IsPollfishReady:{}", ready));
    return ready;
}

void ConfirmPollfishReward(std::shared_ptr<PollfishRewardConfirmListener> listener) {
    Java::Call(SuperSdk::mAndroid, "pollfishRewardConfirm", {true, std::move(listener)});
}

void ShowSurveyForm(bool /*needCheck*/, SurveyEntrance entrance) {
    // Setting the entrance after opening is soon enough, because the form reads it only when a
    // survey starts.
    if (const auto form = OpenForm<SurveyFormCtrl>(CashOutFormPath::SurveyForm))
        form->SetSurveyEntrance(entrance);
}

}  // namespace PollfishUtils
}  // namespace pw
