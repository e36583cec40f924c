#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/lifetime/callback.h"

namespace pw {

/// Receives a reply's body, or `HttpHelper::kError`.
using ReplyHandler = Callback<void(const std::string&)>;

/// How a request ended, for a caller that must tell a server's refusal from no answer at all, such as one
/// that holds what it sent until the server has taken it.
struct HttpOutcome {
    enum class Kind {
        Answered,  // a status from 200 to 299; whether the body is the server's own is for the caller to read
        Refused,   // a status from 400 to 499 that faults the request itself: sending it again is no use
        NoAnswer,  // no connection or a time-out, a redirect, a 408, 425 or 429, which ask for a later try,
                   // or a status of 500 or more
    };

    Kind kind = Kind::NoAnswer;
    int status = 0;    // of a whole reply
    std::string body;  // of an answer
};

using OutcomeHandler = Callback<void(const HttpOutcome&)>;

/// The game's HTTP client. Each request reaches its callback, if it has one, exactly once and on the
/// main thread. `waitTime` is in milliseconds of game time, counted from when the request goes out.
namespace HttpHelper {

inline constexpr std::string_view kError = "error";

/// Hands a caller that needs only the body an answer's body, and any other outcome as `kError`.
OutcomeHandler BodyOrError(ReplyHandler callback);

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Any outcome but an answer reaches the callback as `kError`.
void CreatePostHttpResponseJson(std::string url, std::string args, ReplyHandler callback, int waitTime);
void CreatePostHttpResponseJson(std::string url, std::string args, OutcomeHandler callback, int waitTime);

/// Two names for one form-encoded POST.
void CreatePostHttpResponse(std::string url, const FormFields& args, ReplyHandler callback, int waitTime);
void CreatePostHttpResponse2(std::string url, const FormFields& args, ReplyHandler callback, int waitTime);

/// A body that is not JSON counts as a failure. Only the transport's own time-out applies.
void CreateGetHttpResponseJson(std::string url, ReplyHandler callback, int waitTime);

}  // namespace HttpHelper
}  // namespace pw
