/*
 * Turns result interfaces of the Java SDK into C++ callbacks that run at most once. Each listener
 * supplies an interface, a method name and an adapter for the arguments, and
 * `OnceListener::Invoke` filters the calls and picks the thread. Only the cash-out listener runs
 * its callback directly on the calling thread; the others go through `MainThreadHandler`.
 */
#include "state/sdk/listeners.h"

#include "core/timing/main_thread_handler.h"

namespace pw {

// The method name is kept as a view, so its text must outlive the listener, as the literals below
// do.
OnceListener::OnceListener(std::string interfaceName, std::string_view method, Thread thread, Handler handler)
    : JavaProxy(std::move(interfaceName)), method_(method), thread_(thread), _callback(std::move(handler)) {}

JavaValue OnceListener::Invoke(std::string_view method, const JavaArgs& args) {
    // The name is compared first, so a call to another method does not use up the listener. The
    // atomic exchange lets one call through even if two threads arrive together.
    if (method != method_ || _closed.exchange(true)) return {};
    // The callback leaves with the action, so a screen that keeps its listener is not kept by it in turn.
    if (thread_ == Thread::Main)
        MainThreadHandler::Enqueue([callback = std::exchange(_callback, nullptr), args] { callback(args); });
    else
        _callback(args);
    return {};
}

OnceListener::Handler OnceListener::OfFlag(Callback<void(bool)> callback) {
    return [callback = std::move(callback)](const JavaArgs& args) {
        if (callback) callback(args.at(0).As<bool>());
    };
}

RewardAdCloseListener::RewardAdCloseListener(Callback<void(bool, int)> callback)
    : OnceListener("com.qv.baselib.base.ad.common.adListener.RewardAdCloseListener", "adClose", Thread::Main,
                   [callback = std::move(callback)](const JavaArgs& args) {
                       if (callback) callback(args.at(0).As<bool>(), args.at(1).As<int>());
                   }) {}

AdCloseListener::AdCloseListener(Callback<void(bool)> callback)
    : OnceListener("com.qv.baselib.base.ad.common.adListener.AdCloseListener", "adClose", Thread::Main,
                   OfFlag(std::move(callback))) {}

FeedbackListener::FeedbackListener(Callback<void(bool)> callback)
    : OnceListener("com.qv.baselib.base.netConfig.FeedbackManager$FeedbackListener", "onResult", Thread::Main,
                   OfFlag(std::move(callback))) {}

ApplyCashOutListener::ApplyCashOutListener(Callback<void(bool)> callback)
    : OnceListener("com.qv.baselib.base.netConfig.cashout.ApplyCashOutListener", "applyCashOutResult",
                   Thread::Caller, OfFlag(std::move(callback))) {}

}  // namespace pw
