#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/lifetime/callback.h"

namespace pw {

/// Receives a reply's body, or `HttpHelper::kError`.
using ReplyHandler = Callback<void(const std::string&)>;

/// The game's HTTP client. Each request reaches its callback, if it has one, exactly once and on the
/// main thread. `waitTime` is in milliseconds of game time, counted from when the request goes out.
namespace HttpHelper {

inline constexpr std::string_view kError = "error";

/// What a callback that asked for it receives for a status that answers without success, other than one
/// of 500 or more: the server had the request and refused it, and it is no use sending it again.
inline constexpr std::string_view kRefused = "refused";

/// Whether a refusal reaches the callback as `kError`, as for most requests, or as `kRefused`.
enum class Refusals { AsErrors, Told };

using FormFields = std::vector<std::pair<std::string, std::string>>;

void CreatePostHttpResponseJson(std::string url, std::string args, ReplyHandler callback, int waitTime,
                                Refusals refusals = Refusals::AsErrors);

/// Two names for one form-encoded POST.
void CreatePostHttpResponse(std::string url, const FormFields& args, ReplyHandler callback, int waitTime);
void CreatePostHttpResponse2(std::string url, const FormFields& args, ReplyHandler callback, int waitTime);

/// A body that is not JSON counts as a failure. Only the transport's own time-out applies.
void CreateGetHttpResponseJson(std::string url, ReplyHandler callback, int waitTime);

}  // namespace HttpHelper
}  // namespace pw
