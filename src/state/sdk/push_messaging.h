#pragma once

namespace pw::PushMessagingUtils {

/// Starts the push-messaging SDK. Its token and its messages are only logged.
void InitPushMessaging();

}  // namespace pw::PushMessagingUtils
