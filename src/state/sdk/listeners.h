#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "engine/base/lifetime/callback.h"
#include "engine/bridge/java_value.h"

// What the SDK calls back. Each listener delivers its first result only; its callback may be null.
namespace pw {

/// A Java interface of one method, of which only the first call counts.
class OnceListener : public JavaProxy {
public:
    JavaValue Invoke(std::string_view method, const JavaArgs& args) final;

protected:
    enum class Thread { Main, Caller };
    using Handler = Callback<void(const JavaArgs&)>;

    OnceListener(std::string interfaceName, std::string_view method, Thread thread, Handler handler);

    /// Adapts a callback that takes the first argument, a flag.
    static Handler OfFlag(Callback<void(bool)> callback);

private:
    const std::string_view method_;
    const Thread thread_;
    Handler _callback;
    std::atomic<bool> _closed = false;
};

/// Hears a rewarded advertisement close. It counts as watched when `rewardCount` is above 0.
class RewardAdCloseListener final : public OnceListener {
public:
    explicit RewardAdCloseListener(Callback<void(bool fromAd, int rewardCount)> callback);
};

/// Hears an interstitial advertisement close, or that none was shown.
class AdCloseListener final : public OnceListener {
public:
    explicit AdCloseListener(Callback<void(bool fromAd)> callback);
    void adClose(bool fromAd) { Invoke("adClose", {fromAd}); }
};

/// Hears whether feedback was sent.
class FeedbackListener final : public OnceListener {
public:
    explicit FeedbackListener(Callback<void(bool isSuccess)> callback);
};

/// Hears the result of a cash-out application. Unlike the others it calls back on Java's thread.
class ApplyCashOutListener final : public OnceListener {
public:
    explicit ApplyCashOutListener(Callback<void(bool isSuccess)> callback);
};

}  // namespace pw
