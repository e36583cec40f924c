#include "state/net/http_helper.h"

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <optional>

#include "core/timing/update_manager.h"
#include "engine/crypto/encoding.h"
#include "engine/net/http.h"
#include "state/net/json_helper.h"

namespace pw {
namespace {

/// Statuses of 400 to 499 that ask for the same request later, rather than fault it.
constexpr int kRequestTimeout = 408, kTooEarly = 425, kTooManyRequests = 429;

HttpOutcome OutcomeOf(const HttpReply& reply) {
    using Kind = HttpOutcome::Kind;
    if (reply.Ok()) return {Kind::Answered, reply.status, reply.body};
    const int status = reply.status;
    const bool refused = reply.error.empty() && status >= 400 && status < 500 && status != kRequestTimeout &&
                         status != kTooEarly && status != kTooManyRequests;
    return {refused ? Kind::Refused : Kind::NoAnswer, status};
}

/// One request in flight. Its reply comes on a worker thread and its time-out on the main thread;
/// whichever sets `answered_` first is delivered.
class HttpState : public std::enable_shared_from_this<HttpState> {
public:
    explicit HttpState(OutcomeHandler handler) : callback(std::move(handler)) {}

    void Send(HttpRequest message, std::optional<int> waitTime) {
        // The server's requests carry the player's device and balance: they go nowhere else.
        message.maxRedirects = 0;
        const auto self = shared_from_this();
        if (waitTime) {
            message.onConnected = [self, seconds = *waitTime / 1000.0f] {
                self->hub_.DelayCall(self->TimeOutHandler(), seconds, {});
            };
            message.timeout += std::chrono::milliseconds(*waitTime);
        }
        message.onDone = [self](const HttpReply& reply) { self->OnDone(reply); };
        request = Http::Send(std::move(message));
    }

private:
    EventHandler TimeOutHandler() { return {this, &HttpState::OnTimeOut}; }

    void OnDone(const HttpReply& reply) {
        if (answered_.exchange(true)) return;
        hub_.RemoveDelayCall(TimeOutHandler());
        hub_.DelayCallNextFrame({this, &HttpState::OnAnswer}, OutcomeOf(reply));
    }

    void OnTimeOut() {
        if (answered_.exchange(true)) return;
        request.Abort();
        OnAnswer(HttpOutcome());
    }

    void OnAnswer(const std::any& outcome) {
        if (callback) std::exchange(callback, nullptr)(std::any_cast<const HttpOutcome&>(outcome));
    }

    UpdateManager& hub_ = UpdateManager::GetInstance();
    std::atomic<bool> answered_ = false;

    // Main thread only.
    HttpCall request;
    OutcomeHandler callback;
};

void Post(std::string url, std::string contentType, std::string body, OutcomeHandler callback, int waitTime) {
    HttpRequest message{HttpRequest::Method::Post, std::move(url), std::move(contentType), std::move(body)};
    std::make_shared<HttpState>(std::move(callback))->Send(std::move(message), waitTime);
}

std::string FormEncoded(const HttpHelper::FormFields& fields) {
    std::string body;
    for (const auto& [key, value] : fields)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEscaped(key), UrlEscaped(value));
    return body;
}

}  // namespace

OutcomeHandler HttpHelper::BodyOrError(ReplyHandler callback) {
    if (!callback) return nullptr;
    return [callback = std::move(callback)](const HttpOutcome& outcome) {
        const bool answered = outcome.kind == HttpOutcome::Kind::Answered;
        callback(answered ? outcome.body : std::string(kError));
    };
}

void HttpHelper::CreatePostHttpResponseJson(std::string url, std::string args, ReplyHandler callback,
                                            int waitTime) {
    CreatePostHttpResponseJson(std::move(url), std::move(args), HttpHelper::BodyOrError(std::move(callback)),
                               waitTime);
}

void HttpHelper::CreatePostHttpResponseJson(std::string url, std::string args, OutcomeHandler callback,
                                            int waitTime) {
    Post(std::move(url), "application/json", std::move(args), std::move(callback), waitTime);
}

void HttpHelper::CreatePostHttpResponse(std::string url, const FormFields& args, ReplyHandler callback,
                                        int waitTime) {
    Post(std::move(url), "application/x-www-form-urlencoded", FormEncoded(args),
         HttpHelper::BodyOrError(std::move(callback)), waitTime);
}

void HttpHelper::CreatePostHttpResponse2(std::string url, const FormFields& args, ReplyHandler callback,
                                         int waitTime) {
    CreatePostHttpResponse(std::move(url), args, std::move(callback), waitTime);
}

void HttpHelper::CreateGetHttpResponseJson(std::string url, ReplyHandler callback, int /*waitTime*/) {
    const auto checked = [callback = std::move(callback)](const std::string& body) {
        const bool isJson = body != kError && JsonHelper::JsonToObject<Json>(body);
        if (callback) callback(isJson ? body : std::string(kError));
    };
    std::make_shared<HttpState>(HttpHelper::BodyOrError(checked))
        ->Send({.url = std::move(url), .contentType = "text/json"}, std::nullopt);
}

}  // namespace pw
