/*
 * Sends real requests to a small server inside the test process, whose Answer picks a behaviour by
 * path: stalling, failing, redirecting or echoing. Fetch sends one request and runs frames until
 * nothing is in flight, while other tests hold the calls themselves to abort them or to look at
 * them midway. Several tests turn lockstep off, so that replies come at their own pace instead of
 * within a frame. The last test checks which links may be opened.
 */
#include "engine/net/http.h"

#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/net/http_server.h"
#include "engine/net/url_opener.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using namespace std::chrono_literals;

class HttpThreaded : public EngineTest {
protected:
    HttpReply Fetch(HttpRequest request) {
        const HttpCall call = Http::Send(std::move(request));
        AwaitAll();
        return call.Reply();
    }

    void AwaitAll() {
        // The count bounds the wait: a request that never ends fails the test after some ten
        // seconds instead of hanging it.
        for (int i = 0; i < 10'000 && Http::InFlight() > 0; ++i) {
            RunFrames(1, 0);
            std::this_thread::sleep_for(1ms);
        }
    }

    HttpReply Answer(const HttpServer::Request& request) {
        if (request.path == "/stall") server.Stall();
        // Only delays the answer; the request then falls through to the echo at the end.
        if (request.path == "/slow")
            server.Stall(std::chrono::milliseconds(std::stoi(request.query.at("ms"))));
        if (request.path == "/broken") return {.status = 500, .body = "page"};
        if (request.path == "/cut") return {.body = "half of this", .error = "cut"};
        // 5 << 20 is 5 MiB, more than a reply may hold.
        if (request.path == "/huge") return {.body = std::string(5 << 20, 'x')};
        if (request.path == "/escape")
            return {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
        if (request.path == "/loop") return {.status = 302, .headers = {{"Location", "/loop"}}};
        return {.body = request.method + "|" + request.contentType + "|" + request.body};
    }

    // Has to be declared before url, whose initialiser asks the server for its address.
    HttpServer server{[this](const HttpServer::Request& request) { return Answer(request); }};
    const std::string url = server.Url();
};

TEST_F(HttpThreaded, CarriesBodiesAndHeadersPastAnyProxy) {
    // The length is given because the body contains a zero byte, at which a plain literal would
    // end.
    const std::string body("{\0}", 3);
    // Names a proxy on port 1; a request that followed it would not reach the test server.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    const HttpReply posted = Fetch({HttpRequest::Method::Post, url, "application/json", body});
    unsetenv("http_proxy");
    EXPECT_TRUE(posted.Ok()) << posted.error;
    EXPECT_EQ(posted.body, "POST|application/json|" + body);
    EXPECT_EQ(posted.Header("date"), "Sun, 01 Mar 2026 09:00:00 GMT");
    EXPECT_EQ(Fetch({HttpRequest::Method::Post, url, "text/json"}).body, "POST|text/json|");
    // Cut down to "127...", the address has no scheme and is taken as plain HTTP; with no method
    // given it is a GET.
    EXPECT_EQ(Fetch({.url = url.substr(url.find("127"))}).body, "GET||");
}

TEST_F(HttpThreaded, WhatIsNoWholeReplyIsAnError) {
    // The address made from "https" speaks TLS to a server that answers plain HTTP.
    for (const std::string& bad : {url + "/cut", url + "/huge", url + "/escape", url + "/loop",
                                   url + "/stall", "https" + url.substr(4), std::string("file:///etc/passwd"),
                                   std::string("http://127.0.0.1:1"), std::string()}) {
        const HttpReply reply = Fetch({.url = bad, .timeout = 300ms});
        EXPECT_NE(reply.error, "") << bad;
        // What did arrive, such as the first half from /cut, is not passed on as if it were the
        // reply.
        EXPECT_EQ(reply.body, "") << bad;
    }
    // An answer with status 500 is whole, so it keeps its status, but it does not count as Ok.
    const HttpReply broken = Fetch({.url = url + "/broken"});
    EXPECT_EQ(broken.status, 500);
    EXPECT_FALSE(broken.Ok());
}

TEST_F(HttpThreaded, AHandshakeThatIsNeverAnsweredEndsAtTheConnectTimeOut) {
    // The socket listens but nothing accepts. The system still completes the TCP connection, so
    // the client connects and then waits for a TLS answer that never comes.
    const int deaf = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system choose a free one, which getsockname then writes into the address.
    ASSERT_TRUE(bind(deaf, any, size) == 0 && listen(deaf, 1) == 0 && getsockname(deaf, any, &size) == 0);

    HttpRequest request{.url = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port))};
    request.connectTimeout = 200ms;
    // So long that only the connect limit can end the call in time.
    request.timeout = 1h;
    EXPECT_EQ(Fetch(request).error, "Timeout was reached");
    close(deaf);
}

TEST_F(HttpThreaded, InLockstepRepliesComeInOrderWithinTheFrame) {
    std::vector<int> order;
    // The slowest goes first, so order of arrival would give 0, 20, 40.
    for (const int delay : {40, 0, 20})
        Http::Send({.url = url + "/slow?ms=" + std::to_string(delay),
                    .onDone = [&, delay](auto&) { order.push_back(delay); }});
    RunFrames(1);
    EXPECT_THAT(order, testing::ElementsAre(40, 0, 20));
}

TEST_F(HttpThreaded, RepliesRacingAbortsAreEachAnsweredOnce) {
    Http::SetLockstep(false);
    std::array<std::atomic<int>, 80> answers{};
    std::vector<HttpCall> calls;
    // Every fourth request stalls, and the others take 0 to 39 ms. The aborts at 25 ms therefore
    // meet finished, arriving and waiting replies, and each must be answered once, by its reply or
    // by its abort.
    for (size_t i = 0; i < answers.size(); ++i)
        calls.push_back(Http::Send({.url = url + (i % 4 ? "/slow?ms=" + std::to_string(i / 2) : "/stall"),
                                    .onDone = [&answers, i](auto&) { ++answers[i]; }}));
    std::this_thread::sleep_for(25ms);
    for (const HttpCall& call : calls) call.Abort();
    AwaitAll();
    for (const auto& count : answers) EXPECT_EQ(count, 1);
}

TEST_F(HttpThreaded, TheLastRequestsOfARunGoOutWithinASecondInAll) {
    for (const bool lockstep : {true, false}) {
        Http::SetLockstep(lockstep);
        std::atomic<int> heard = 0;
        // Counts good replies only, so a call that is cut off adds nothing.
        const auto hear = [&heard](const HttpReply& reply) { heard += reply.Ok(); };
        const HttpCall earlier = Http::Send({.url = url + "/slow?ms=300", .onDone = hear});
        const auto start = std::chrono::steady_clock::now();
        std::vector<HttpCall> last;
        Http::SendBeforeTheEnd([&] {
            for (const std::string_view path : {"/slow?ms=100", "/", "/stall"})
                last.push_back(Http::Send({.url = url + std::string(path), .onDone = hear}));
        });
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(last[0].Done() && last[1].Done()) << lockstep;
        EXPECT_FALSE(last[2].Done()) << lockstep;
        EXPECT_FALSE(lockstep && earlier.Done()) << "what was held before is not sent now";
        // The stalled request uses up the whole patience, which is why the call cannot return
        // sooner.
        EXPECT_GE(took, Http::kPatience);
        EXPECT_LT(took, Http::kPatience + 500ms);
        Http::Shutdown();
        // In lockstep the earlier request is held back, leaving the two quick ones; otherwise it
        // has gone out already and its 300 ms end within the wait.
        EXPECT_EQ(heard, lockstep ? 2 : 3) << "one that went out earlier is answered meanwhile";
    }
}

TEST_F(HttpThreaded, NothingIsCalledOrKeptAfterTheRun) {
    Http::SetLockstep(false);
    const auto owned = std::make_shared<int>();
    const HttpCall call = Http::Send({.url = url + "/stall", .onDone = [owned](auto&) { ++*owned; }});
    // Ends the engine while the request is still stalled; the call object outlives it and must
    // still take an Abort.
    engine.reset();
    call.Abort();
    EXPECT_FALSE(call.Reply().Ok());
    EXPECT_EQ(*owned, 0);
    // The callback held the second reference, so a count of 1 shows that it was destroyed and not
    // just left uncalled.
    EXPECT_EQ(owned.use_count(), 1);
}

using Links = EngineTest;

TEST_F(Links, OnlyWebLinksAreOpened) {
    for (const char* link :
         {"HTTPS://a.example/?q=$(id)", "file:///bin/sh", "--help", "/bin/sh", "http://a\nb", ""})
        UrlOpener::Open(link);
    // The scheme may be in capitals and the text is passed on unchanged. The link with a line
    // break is refused although it starts with http.
    EXPECT_THAT(UrlOpener::Take(), testing::ElementsAre("HTTPS://a.example/?q=$(id)"));
}

}  // namespace
}  // namespace pw
