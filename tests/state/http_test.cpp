/*
 * Runs the HTTP helpers and the network clock against a server inside the test process. Replies
 * come from the server's side while callbacks and time outs belong to the frames that the test
 * runs, so most waits here are in simulated seconds. The helpers must answer each request once,
 * with the body or with the word "error". The network time is then checked by which sites were
 * asked in a span of time and by what the clock reads afterwards.
 */
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/time.h"
#include "engine/data/date_time.h"
#include "engine/net/http.h"
#include "engine/net/http_server.h"
#include "state/calendar/net_time.h"
#include "state/net/http_helper.h"
#include "state/service_settings.h"
#include "state/state_test.h"

namespace pw {
namespace {

using namespace std::chrono_literals;
using Request = HttpServer::Request;

class GameHttp : public StateTest {
protected:
    /// Echoes the request, except under a few paths.
    HttpServer site{[this](const Request& request) -> HttpReply {
        // There is no return here: the request is held back, and the echo below applies only after
        // that.
        if (request.path == "/silent") site.Stall();
        if (request.path == "/broken") return {.status = 500, .body = "error page"};
        if (request.path == "/json") return {.status = 200, .body = "[1]"};
        return {.status = 200, .body = request.method + " " + request.contentType + " " + request.body};
    }};

    std::string Post(const std::string& url) {
        // The time out of 10000 is in milliseconds, as the ten simulated seconds of the time-out
        // test show.
        return Answer<std::string>(
            [&](auto done) { HttpHelper::CreatePostHttpResponseJson(url, "{}", done, 10000); });
    }
    std::string Get(const std::string& url) {
        return Answer<std::string>(
            [&](auto done) { HttpHelper::CreateGetHttpResponseJson(url, done, 10000); });
    }
};

TEST_F(GameHttp, DeliversTheBodyOrTheWordError) {
    EXPECT_EQ(Post(site.Url()), "POST application/json {}");
    EXPECT_EQ(Get(site.Url() + "/json"), "[1]");
    // The echo is not JSON. A GET turns such a body into "error", while a POST hands the same kind
    // of echo through unchanged.
    EXPECT_EQ(Get(site.Url() + "/text"), "error");
    // A failing status, a refused connection and a scheme other than HTTP all look alike to the
    // caller.
    for (const std::string& url :
         {site.Url() + "/broken", std::string("http://127.0.0.1:1"), std::string("file:///etc/passwd")})
        EXPECT_EQ(Post(url), "error") << url;
}

TEST_F(GameHttp, FormFieldsAreEscaped) {
    // A space becomes %20 and not '+', é becomes its two UTF-8 bytes, and an empty value keeps its
    // equals sign.
    const HttpHelper::FormFields fields = {{"a&b", "c=d é"}, {"e", ""}};
    EXPECT_EQ(Answer<std::string>(
                  [&](auto done) { HttpHelper::CreatePostHttpResponse2(site.Url(), fields, done, 10000); }),
              "POST application/x-www-form-urlencoded a%26b=c%3Dd%20%C3%A9&e=");
}

TEST_F(GameHttp, AReplyCancelsOnlyItsOwnTimeOut) {
    std::vector<std::string> answers;
    const ReplyHandler note = [&](const std::string& answer) { answers.push_back(answer); };
    HttpHelper::CreatePostHttpResponseJson(site.Url() + "/silent", "", note, 10000);
    HttpHelper::CreatePostHttpResponseJson(site.Url() + "/json", "", note, 10000);
    // Half a second short of the time out only the answered request has been heard. If its reply
    // had cancelled the other's time out too, no "error" would follow in the next second.
    RunSeconds(9.5, kLongFrame);
    EXPECT_THAT(answers, testing::ElementsAre("[1]"));
    RunSeconds(1, kLongFrame);
    EXPECT_THAT(answers, testing::ElementsAre("[1]", "error"));
    EXPECT_EQ(Http::InFlight(), 0);
}

using GameHttpThreaded = StateTest;

TEST_F(GameHttpThreaded, RepliesRacingTheirTimeOutsAreEachAnsweredOnce) {
    constexpr int kRequests = 400;
    constexpr int kPerFrame = 4;
    HttpServer site([&site](const Request& request) -> HttpReply {
        // Delays of 0 to 6 milliseconds, picked by the request's number.
        site.Stall(1ms * (std::stoi(request.body) % 7));
        return {.status = 200, .body = request.body};
    });
    // Replies may now land at any point between or during frames, which is what the race needs.
    Http::SetLockstep(false);

    // Waits of none to twelve frames lie on both sides of the server's delays; every tenth is sure to be long
    // enough.
    std::vector<std::vector<std::string>> answers(kRequests);
    const auto mainThread = std::this_thread::get_id();
    for (int i = 0; i < kRequests; ++i) {
        // The index is captured by value because the callback runs after the loop has moved on.
        // The vectors need no lock as long as every callback comes on the main thread, which is
        // checked here.
        const auto note = [&, i](const std::string& answer) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answers[i].push_back(answer);
        };
        // Request 14 waits 14 % 13 * 16 = 16 ms, about one frame, and request 13 waits none.
        // Multiples of ten get an hour, so they cannot time out.
        HttpHelper::CreatePostHttpResponseJson(site.Url(), std::to_string(i), note,
                                               i % 10 ? i % 13 * 16 : 3'600'000);
        if (i % kPerFrame != 0) continue;
        RunFrames(1);
        // Frames are simulated and pass almost at once; the sleep gives the server real time to
        // reply.
        std::this_thread::sleep_for(1ms);
    }
    while (Http::InFlight() > 0) {
        RunFrames(1);
        std::this_thread::sleep_for(1ms);
    }
    // The short waits end within 192 ms, so a time out left running after its reply would fire in
    // this second and add a second answer.
    RunSeconds(1);

    int timedOut = 0;
    for (int i = 0; i < kRequests; ++i) {
        ASSERT_THAT(answers[i], testing::ElementsAre(testing::AnyOf(std::to_string(i), "error"))) << i;
        timedOut += answers[i][0] == "error";
    }
    RecordProperty("timedOut", timedOut);
    // Both outcomes have to occur, or the run has raced nothing.
    EXPECT_GT(timedOut, 0);
    EXPECT_LT(timedOut, kRequests);
}

class NetworkTime : public StateTest {
protected:
    // 2030-01-01 12:00 UTC in milliseconds, the same moment as the Date header below.
    static constexpr int64_t kNoon = 1'893'499'200'000;
    enum class Mood { Dated, Undated, Down };

    // The address is known here because members are built before the constructor's body runs.
    NetworkTime() { kTimeSites.Set(site.Url() + "/a, " + site.Url() + "/b"); }

    /// The sites asked while that much time passes.
    std::string AskedWithin(double seconds) {
        NetTime::Instance();
        RunSeconds(seconds, kLongFrame);
        // The handler below appends from the server's side, hence the lock. Emptying the string
        // makes each call report its own span only.
        const std::lock_guard lock(mutex);
        return std::exchange(asked, "");
    }

    std::mutex mutex;
    std::string asked;
    std::atomic<Mood> mood = Mood::Dated;
    std::atomic<int> redirect = 0;  // a status that sends the request elsewhere, a dated site
    // Declared last, so it is destroyed first, while the mutex and the string that its handler
    // uses still exist.
    HttpServer site{[this](const Request& request) -> HttpReply {
        const std::lock_guard lock(mutex);
        asked += request.path;
        // The redirect carries a valid date itself, so a clock that wrongly took it would be
        // noticed.
        if (redirect != 0)
            return {.status = redirect,
                    .headers = {{"Location", site.Url() + "/elsewhere"},
                                {"Date", "Tue, 01 Jan 2030 12:00:00 GMT"}}};
        return {.status = mood == Mood::Down ? 503 : 200,
                .headers = {{"Date", mood == Mood::Undated ? "" : "Tue, 01 Jan 2030 12:00:00 GMT"}}};
    }};
};

TEST_F(NetworkTime, CountsOnFromTheHeaderWhateverTheDeviceClockDoes) {
    EXPECT_EQ(AskedWithin(1), "/a");
    WallClock::Shift(kDay);
    EXPECT_EQ(AskedWithin(10.5), "");
    // Counting begins when the reply is in, so this is less than the 11.5 seconds run. The day
    // added to the device clock does not appear.
    EXPECT_EQ(NetTime::Instance().NetUtcNow(), kNoon + 10'000);

    mood = Mood::Down;
    // No site is asked up to 179.5 seconds in total, and the next round falls within the 22 that
    // follow. Both sites fail then, yet the count goes on from the first header.
    EXPECT_EQ(AskedWithin(168), "");
    EXPECT_THAT(AskedWithin(22), testing::StartsWith("/a/b"));
    EXPECT_EQ(NetTime::Instance().NetUtcNow(), kNoon + 200'000);
}

TEST_F(NetworkTime, RestsAfterARoundWithoutATime) {
    mood = Mood::Down;
    EXPECT_EQ(AskedWithin(2), "/a/b");
    mood = Mood::Undated;
    // An answer without a date ends the round at /a, and the next round begins there again; a 503
    // moved on to /b.
    EXPECT_EQ(AskedWithin(2.5), "/a/a");
    EXPECT_FALSE(NetTime::Instance().TryGetNetUtcNow());
    EXPECT_THROW(NetTime::Instance().NetUtcNow(), std::runtime_error);

    mood = Mood::Dated;
    EXPECT_EQ(AskedWithin(2), "/a");
    EXPECT_EQ(NetTime::Instance().NetUtcNow(), kNoon);
}

TEST_F(NetworkTime, TakesNoTimeFromARedirect) {
    for (const int status : {307, 308}) {
        redirect = status;
        // The pattern has to match the whole string, so a single request to /elsewhere would fail
        // it.
        EXPECT_THAT(AskedWithin(10), testing::MatchesRegex("(/a|/b)+")) << status;
        EXPECT_FALSE(NetTime::Instance().TryGetNetUtcNow()) << status;
    }
}

}  // namespace
}  // namespace pw
