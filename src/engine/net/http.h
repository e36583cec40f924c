#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/http_message.h"

namespace pw {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;  // http or https; a bare host name means http
    std::string contentType;
    std::string body;

    // Both in real time.
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds timeout{60'000};

    size_t maxReplyBytes = 4 << 20;
    /// With none, a redirect is the reply, and fails as any status outside 200 to 299 does.
    int maxRedirects = 5;

    /// Runs on the worker thread, at most once, when the connection stands and the request goes out.
    std::function<void()> onConnected;

    /// Runs on the worker thread, exactly once (after Abort too) unless the run ends first.
    /// Both functions are released on the main thread.
    std::function<void(const HttpReply&)> onDone;
};

struct HttpTransfer;

/// A request that was sent. Dropping the handle does not abort it. Safe on any thread.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

    /// Whether the reply is there and `onDone` has returned.
    bool Done() const;

    /// Only once it is done.
    const HttpReply& Reply() const;

    /// From 0 to 1, where the server told the reply's length.
    float Progress() const;

    void Abort() const;

private:
    std::shared_ptr<HttpTransfer> transfer_;
};

/// Asynchronous HTTP. Certificates are verified, and loopback never goes through a proxy.
/// Main thread only.
namespace Http {

inline constexpr std::chrono::seconds kPatience{1};

HttpCall Send(HttpRequest request);

/// Why `url` can be sent no request: not http or https, no host, a port out of range. Empty when it can.
std::string AddressFault(const std::string& url);
inline HttpCall Get(std::string url) { return Send({.url = std::move(url)}); }

/// How many requests are not yet done.
int InFlight();

/// In lockstep, requests wait for Update, which sends them one after another and gives each one real
/// second. A quick server then answers at the same frame and in the same order every run.
void SetLockstep(bool lockstep);

/// Replaces that second, for a robot that knows that its server will keep silent.
void SetPatience(std::chrono::milliseconds patience);

/// The engine calls it between frames.
void Update();

/// Waits for the requests that have gone out, for one real second each at most.
void Settle();

/// Runs `work`, then gives the requests that it sent one real second in all to reach their server and be
/// answered, though no frame follows: for the last things that a run has to tell a server.
void SendBeforeTheEnd(const std::function<void()>& work);

/// Drops what is in flight and stops the worker: no function of a request runs after it.
void Shutdown();

}  // namespace Http
}  // namespace pw
