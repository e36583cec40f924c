/*
 * Answers the push messaging calls so that the game finds the service available and receives a
 * token, though no messages.
 */
#include "standin/sdk/java_class.h"
#include "standin/sdk/sdk_state.h"

namespace pw::standin {

void DefinePushMessaging(StandinSdk::State& sdk) {
    constexpr int kAvailable = 0;
    const JavaClass define("com.plankway.push.PushMessaging");

    define("setLogLevel", [](Text /*level*/) {});
    define("checkAndFixDependencies",
           [](Listener listener) { Java::CallBack(listener, "onResult", {kAvailable}); });
    // The token is handed over during registration and the listener is not kept, so it is called
    // once.
    define("addTokenListener", [&](Listener listener) {
        Java::CallBack(listener, "onToken", {"standin-" + sdk.device.AdvertisingId()});
    });
    define("addMessageListener", [](Listener) {});  // nobody sends any
}

}  // namespace pw::standin
