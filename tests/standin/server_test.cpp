#include <algorithm>

#include "engine/base/time.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/net/http.h"
#include "standin/server/standin_server.h"
#include "support/engine_test.h"

namespace pw {
namespace {

// DES takes a key of eight bytes; the server is built with the same one, and it serves both
// directions.
constexpr const char* kKey = "testkeys";
constexpr double kDay = 86'400;

class ServerThreaded : public EngineTest {
protected:
    HttpCall Send(const std::string& path, const std::string& body, const std::string& record) {
        std::string query = ToBase64(DesEncrypt(record, kKey));
        // In a query a plus sign can be read as a space, so the base64 is sent in its URL-safe
        // letters.
        std::replace(query.begin(), query.end(), '+', '-');
        std::replace(query.begin(), query.end(), '/', '_');
        // A path with a leading slash is taken from the server's root; bracket becomes
        // /withdrawal/bracket.
        const std::string url =
            server->Url() + (path[0] == '/' ? "" : "/withdrawal/") + path + "?mobile=" + query;
        return Http::Send({HttpRequest::Method::Post, url, "application/json", body});
    }

    HttpCall Send(const std::string& path, const std::string& body = "") {
        // Reads device and level at each call, so changing them affects the next request.
        return Send(path, body, Json::Object({{"mobileId", device}, {"userLevel", level}}).Dump());
    }

    // The reply is handed out by reference, so a caller that passes a temporary call must read it
    // in the same expression.
    const HttpReply& Await(const HttpCall& call) {
        while (!call.Done()) RunFrames(1, 0);
        return call.Reply();
    }

    int CodeOf(const HttpCall& call) { return Json::Parse(Await(call).body).At("code").AsInt(); }

    std::string AskText(const std::string& path, const std::string& body = "") {
        const Json envelope = Json::Parse(Await(Send(path, body)).body);
        EXPECT_EQ(envelope.At("code"), 20000) << path;
        return DesDecrypt(FromBase64(envelope.At("content").AsText()).value(), kKey);
    }

    Json Ask(const std::string& path, const std::string& body = "") {
        return Json::Parse(AskText(path, body));
    }
    Json UserData() { return Ask("userData", R"({"country":"JP","timeZone":"Asia/Tokyo","userLevel":0})"); }
    Decimal Balance() { return UserData().At("balance").AsDecimal(); }

    Json Pay(int tier, const char* account = "ann@example.com") {
        return Ask(
            "pay/v2",
            Json::Object({{"bracketId", tier}, {"payType", "PAYPAL"}, {"payAccount", account}}).Dump());
    }
    std::string Outcome(int tier, const char* account = "ann@example.com") {
        return Pay(tier, account).At("message").AsText();
    }

    void Give(Decimal coins) {
        // Sets the balance; it does not add to it.
        server->EditPlayer(device, [&](standin::Player& player) { player.balance = coins; });
    }

    std::optional<StandinServer> server{std::in_place, folder.Path(), kKey};
    std::string device = "device-1";
    int level = 0;
};

TEST_F(ServerThreaded, TheFirstChestPaysForTheNewcomerTierOnce) {
    EXPECT_EQ(UserData().At("newUser"), true);
    EXPECT_EQ(Outcome(0), "NoEnoughMoney");
    EXPECT_EQ(Ask("calRewards").At("rewardNumber"), 60);
    EXPECT_EQ(Outcome(0), "Success");
    // The payment was made at 09:00 UTC, which is 18:00 in Asia/Tokyo, the zone that UserData
    // sent.
    EXPECT_EQ(AskText("paydetail"), R"([{"payTime":"2026-03-01 18:00:00","paymentStatus":1,"currency":"$",)"
                                    R"("localMoney":"0.50","reason":""}])");

    server.emplace(folder.Path(), kKey);
    WallClock::Shift(kDay);
    const Json user = UserData();
    // The chest's 60 coins less the 50 of tier 0, read back by a server started anew.
    EXPECT_EQ(user.At("balance"), 10);
    EXPECT_EQ(user.At("newUser"), false);
    EXPECT_EQ(user.At("successWithdrawal"), true);
    EXPECT_EQ(user.At("payAccount"), "ann@example.com");
    EXPECT_EQ(Ask("paydetail").Items().at(0).At("paymentStatus"), 2);

    // With enough coins again, what refuses is the rule alone: tier 0 is paid once per player, and
    // the first payment fixes the account.
    Give(500);
    EXPECT_EQ(Outcome(0), "NoTimesLeft");
    EXPECT_EQ(Outcome(1, "bob@example.com"), "AccountFixed");
    const Json offer = Ask("bracket");
    EXPECT_EQ(offer.At("bracketList").Items().at(0).At("bracketId"), 1);
    EXPECT_EQ(offer.At("userData").At("accounts").Dump(), R"([{"type":"PAYPAL","isShowEdit":false}])");
}

TEST_F(ServerThreaded, ChecksEachConditionAndTheDailyCountItself) {
    server->EditRules([](standin::ServerRules& rules) {
        rules.tiers = {{.id = 1, .coins = 10, .level = 5},
                       {.id = 2, .coins = 10, .signInDays = 2},
                       {.id = 3, .coins = 10, .taskDays = 2}};
    });
    Give(100);
    level = 4;
    EXPECT_EQ(AskText("signin"), "Success");
    EXPECT_EQ(AskText("signin"), "AlreadySigned");
    // Both calls succeed, yet they count as one day, or tier 3 would be met below.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Ask("dailyTasks").At("message"), "Success");
    for (const int tier : {1, 2, 3}) EXPECT_EQ(Outcome(tier), "ConditionNotMet") << tier;

    level = 5;
    EXPECT_EQ(Outcome(1), "Success");
    // Refused by the daily count: the same tier pays again after the clock has moved on a day.
    EXPECT_EQ(Outcome(1), "NoTimesLeft");

    WallClock::Shift(kDay);
    AskText("signin");
    Ask("dailyTasks");
    for (const int tier : {1, 2, 3}) EXPECT_EQ(Outcome(tier), "Success") << tier;
    EXPECT_EQ(Balance(), 60);
}

TEST_F(ServerThreaded, WithdrawalsSentAtOnceCannotOverdraw) {
    Give(150);
    // Out of lockstep the requests can overlap. Tier 1 costs 100, so 150 coins cover one of the
    // twenty; a check of the balance apart from the deduction could let more through.
    Http::SetLockstep(false);
    for (int i = 0; i < 20; ++i) Send("pay/v2", R"({"bracketId":1,"payType":"DANA","payAccount":"123456"})");
    while (Http::InFlight() > 0) Http::Settle();
    EXPECT_EQ(Balance(), 50);
}

TEST_F(ServerThreaded, AThirdDeviceMustUnbindAnotherAndPaysOnce) {
    for (const char* other : {"device-2", "device-3"}) {
        device = other;
        Give(50);
        EXPECT_EQ(Outcome(0), "Success");
    }
    device = "device-1";
    // Sixty coins are 10 for the unbinding and 50 for tier 0. The failed second unbinding must be
    // free, or the payment after it would lack coins.
    Give(60);
    EXPECT_EQ(Pay(0).Dump(), R"({"message":"NeedUnbind","unbindConsume":10,"maxBindNum":2,"boundList":[)"
                             R"({"mobileId":"device-2","withdrawaledMoney":"$ 0.50"},)"
                             R"({"mobileId":"device-3","withdrawaledMoney":"$ 0.50"}]})");

    const auto unbind = [&](const char* other) {
        return Ask("unbindDevice",
                   Json::Object({{"payAccount", "ann@example.com"}, {"mobileId", other}}).Dump())
            .At("message");
    };
    EXPECT_EQ(unbind("device-2"), "Success");
    EXPECT_EQ(unbind("device-2"), "Failed");
    EXPECT_EQ(Outcome(0), "Success");
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(unbind("device-3"), "NoEnoughMoney");

    device = "device-2";
    // The notice is given once: the first request for the offer shows it and clears it.
    for (const bool notice : {true, false})
        EXPECT_EQ(Ask("bracket").At("userData").At("unbingNotice"), notice);

    device = "device-4";
    Give(50);
    // This address needs an unbinding though no payment here used it; AskForUnbinding then makes
    // the server treat a fresh address likewise.
    EXPECT_EQ(Outcome(0, "shared@example.com"), "NeedUnbind");
    server->AskForUnbinding();
    EXPECT_EQ(Outcome(0, "new@example.com"), "NeedUnbind");
}

TEST_F(ServerThreaded, ASurveyIsPaidOnceAfterItsReview) {
    // Repeats and the empty part after the last comma are ignored: two surveys at 35 make 70, not
    // 105.
    const std::string claim = R"({"surveysId":"a,a,b,"})";
    for (const char* id : {"a", "a", "b"})
        Ask("pollfish/finishPollfish", Json::Object({{"surveyId", id}, {"createTime", 5}}).Dump());
    EXPECT_EQ(Ask("pollfish/getPollfishStatus").At("status"), false);
    EXPECT_EQ(CodeOf(Send("pollfish/confirmReward", claim)), 40000);

    WallClock::Shift(10);
    EXPECT_EQ(Ask("pollfish/getPollfishStatus").At("status"), true);
    // One unknown id turns down the whole claim, and nothing is booked for a, since the next claim
    // still pays the full 70.
    EXPECT_EQ(CodeOf(Send("pollfish/confirmReward", R"({"surveysId":"a,unknown"})")), 40400);
    EXPECT_EQ(Ask("pollfish/confirmReward", claim).At("rewardNumber"), 70);
    EXPECT_EQ(Ask("pollfish/confirmReward", claim).At("rewardNumber"), 0);
    EXPECT_EQ(AskText("pollfish/getPollfishList"),
              R"({"balance":70,"pollfishList":[{"id":"b","createTime":5,)"
              R"("status":5,"reward":35},{"id":"a","createTime":5,"status":5,"reward":35}]})");
}

TEST_F(ServerThreaded, ARewardRecordCountsOnce) {
    const std::string records = R"([{"requestId":4,"phoneFragment":2,"goldCoin":5,"redPacketMoney":0.1}])";
    EXPECT_EQ(Ask("/rest/v2/user_reward_record", records).At("addGoldCoin"), 5);
    const Json again = Ask("/rest/v2/user_reward_record", records);
    // The id is acknowledged again, so a sender that missed the first reply can settle the record,
    // while the sums stay as they were.
    EXPECT_EQ(again.At("succRequestIdList"), Json::Array({4}));
    EXPECT_EQ(again.At("phoneFragment"), 2);
    EXPECT_EQ(again.At("redPacketMoney"), 0.1_dec);
}

TEST_F(ServerThreaded, AMalformedRequestGetsACodeAndChangesNothing) {
    Give(500);
    const struct {
        const char *path, *body;
        int code;
    } cases[] = {
        {"nothing", "", 40400},
        {"userData", "", 40000},
        {"userData", R"({"userLevel":"high"})", 40000},
        {"pay/v2", R"({"bracketId":99,"payType":"PAYPAL","payAccount":"a@b.c"})", 40000},
        {"pay/v2", R"({"bracketId":1,"payType":"COWRIES","payAccount":"a@b.c"})", 40000},
        {"pay/v2", R"({"bracketId":1,"payType":"PAYPAL","payAccount":""})", 40000},
        {"pay/v2", R"({"bracketId":1,"payType":"JAZZCASH","payAccount":"123456","payName":""})", 40000},
        {"unbindDevice", "[]", 40000},
        {"pollfish/finishPollfish", R"({"surveyId":"a,b","createTime":1})", 40000},
        {"pollfish/confirmReward", R"({"surveysId":","})", 40000},
        {"/rest/v2/user_reward_record", "[null]", 40000},
        {"/rest/v2/user_reward_record", R"([{"requestId":1,"points":3},{"requestId":2,"goldCoin":-1}])",
         40000}};
    // Compared at the end, so a refused request must leave no trace; that covers the last list
    // too, whose first record is not kept when the second is bad.
    const Json before = ToJson(server->PlayerOf(device));
    for (const auto& [path, body, code] : cases) EXPECT_EQ(CodeOf(Send(path, body)), code) << path << body;
    for (const char* record : {"", "{}", "[1]", R"({"mobileId":""})"})
        EXPECT_EQ(CodeOf(Send("calRewards", "", record)), 40100) << record;
    // %25 decodes to a lone percent sign, which is not base64.
    EXPECT_EQ(
        CodeOf(Http::Send({HttpRequest::Method::Post, server->Url() + "/withdrawal/bracket?mobile=%25"})),
        40100);
    EXPECT_EQ(ToJson(server->PlayerOf(device)), before);
}

TEST_F(ServerThreaded, ServesItsIconsAndPages) {
    const Json apps = Ask("appRecommend").At("app_list");
    ASSERT_FALSE(apps.Items().empty());
    for (const Json& app : apps.Items()) {
        EXPECT_THAT(Await(Http::Get(app.At("icon_url").AsText())).body, testing::StartsWith("\x89PNG"));
        EXPECT_TRUE(Await(Http::Get(app.At("click_url").AsText())).Ok());
    }
    for (const char* page : {"", "/privacy", "/terms"})
        EXPECT_TRUE(Await(Http::Get(server->Url() + page)).Ok()) << page;
    // %2e%2e decodes to two dots; the path must not climb out of the icons to the ledger.
    EXPECT_EQ(Await(Http::Get(server->Url() + "/icons/%2e%2e/ledger.db")).status, 404);
}

TEST_F(ServerThreaded, MisbehavesOnRequest) {
    // Each fault waits for its own request: calRewards meets the refusal and bracket the failure.
    // The garbage that follows is no JSON, so the parser throws.
    server->Refuse();
    server->Fail("bracket");
    EXPECT_EQ(Await(Send("calRewards")).status, 503);
    EXPECT_EQ(CodeOf(Send("bracket")), 50000);
    server->AnswerGarbage();
    EXPECT_THROW(CodeOf(Send("bracket")), JsonError);

    server->Stall("signin");
    server->Hold("calRewards");
    const HttpCall stalled = Send("signin"), held = Send("calRewards");
    RunFrames(1);
    EXPECT_EQ(Http::InFlight(), 2);
    server->Serve();
    EXPECT_FALSE(Await(stalled).Ok());
    EXPECT_TRUE(Await(held).Ok());
    // Sixty is one chest: the refused request booked nothing, and neither did the stalled sign-in.
    EXPECT_EQ(server->PlayerOf(device).balance, 60);
    EXPECT_EQ(server->PlayerOf(device).signIns.days, 0);
}

}  // namespace
}  // namespace pw
