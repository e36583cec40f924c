/*
 * Starts push messaging in two steps: the SDK checks its dependencies, and the token and message
 * listeners are added only when it reports them available. `Listen` wraps a plain function in a
 * Java proxy for all three registrations.
 */
#include "state/sdk/push_messaging.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/timing/main_thread_handler.h"
#include "engine/bridge/java.h"
#include "state/net/masking.h"

namespace pw {
namespace {

constexpr std::string_view kPushClass = "com.plankway.push.PushMessaging";
constexpr int kAvailable = 0;

/// Hands the SDK a listener of one argument, which it calls on a thread of its own.
template <class Argument>
void Listen(std::string_view method, std::string_view interfaceName, void (*handler)(Argument)) {
    // The method name is ignored, so whichever method Java calls on the proxy reaches the handler,
    // and it must bring an argument.
    const auto invoke = [handler](std::string_view, const JavaArgs& args) {
        handler(args.at(0).As<Argument>());
        return JavaValue();
    };
    // Java joins a nested class to its outer one with "$", as in
    // "com.plankway.push.PushMessaging$TokenListener".
    Java::Call(kPushClass, method, {MakeJavaProxy(fmt::format("{}${}", kPushClass, interfaceName), invoke)});
}

void OnToken(std::string token) { Log::Info("Received Registration Token: " + Masked(token)); }
void OnMessage(std::string sender) { Log::Info("Received a new message from: " + sender); }

void Start(int status) {
    if (status != kAvailable) return Log::Error(fmt::format("Push messaging lacks a dependency: {}", status));
    Listen("addTokenListener", "TokenListener", OnToken);
    Listen("addMessageListener", "MessageListener", OnMessage);
    Log::Info("Push messaging is ready");
}

void OnDependenciesChecked(int status) {
    // The answer arrives on the SDK's thread, so `Start` is queued for the main one. The status is
    // captured by value because this call has ended by then.
    MainThreadHandler::Enqueue([status] { Start(status); });
}

}  // namespace

void PushMessagingUtils::InitPushMessaging() {
    Java::Call(kPushClass, "setLogLevel", {"debug"});
    Listen("checkAndFixDependencies", "DependencyListener", OnDependenciesChecked);
}

}  // namespace pw
