/*
 * Sends the withdrawal, survey and reward requests through the real clients and checks both the
 * answers and what they leave behind in CashOutData and PlayerDataManger. The first tests play
 * whole sequences against the server that StateTest provides, where the order of the requests
 * matters. The others direct the clients to a local HTTP server with its own key, compare the
 * exact requests, and feed all operations the same bad reply. That server answers on another
 * thread, so its reply and its list of requests are shared under a mutex.
 */
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "engine/base/time.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/net/http_server.h"
#include "engine/storage/preferences.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "state/device/device_record.h"
#include "state/net/masking.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_client.h"
#include "state/sdk/base_sdk.h"
#include "state/service_settings.h"
#include "state/state_test.h"

namespace pw {
namespace {

using Net = CashOutHttpNet;
using testing::HasSubstr;
using testing::Not;

// The test of the agreed form repeats these values as literal text in the expected pay request, so
// both have to change together.
const WithdrawParameter kFirstWithdrawal{0, "JAZZCASH", "03001234567", "Ada Quill"};

class ServerClients : public StateTest {
protected:
    /// What an operation answers.
    template <class T, class... Parameters>
    T Ask(void (Net::*operation)(Callback<void(const T&)>, const Parameters&...),
          const Parameters&... parameters) {
        // Answer comes back with the operation's result, so the parameters can be captured by
        // reference and one Ask after another runs in sequence.
        return Answer<T>([&](auto done) { (Net::Instance().*operation)(done, parameters...); });
    }
    // Chosen for operations that take a ResultHandler and tell only whether they succeeded.
    template <class... Parameters>
    bool Ask(void (Net::*operation)(Net::ResultHandler, const Parameters&...),
             const Parameters&... parameters) {
        return Answer<bool>([&](auto done) { (Net::Instance().*operation)(done, parameters...); });
    }

    template <class T>
    static T Read(const std::string& reply) {
        // An unreadable reply makes value() throw, which ends the test here instead of going on
        // with empty data.
        return ReadReply<T>("test", reply).value();
    }

    std::string RecordReward() {
        return Answer<std::string>([](auto done) { GameHttpNet::Instance().UserRewardRecord(done); });
    }
};

TEST_F(ServerClients, APlayerEarnsUnbindsAndWithdrawsOnTheStandIn) {
    const auto user = Ask(&Net::GetUserData, UserDataParameter{"pt", "Europe/Lisbon", 1});
    EXPECT_TRUE(user.value().newUser);
    EXPECT_EQ(user->timeZone, "Europe/Lisbon");
    const Decimal chest = Read<WithdrawRewardDTO>(Ask<std::string>(&Net::CalRewards)).rewardNumber;
    EXPECT_TRUE(Ask(&Net::UserSignIn));
    // A second sign-in on the same day is refused, and the offer below still counts one signed
    // day.
    EXPECT_FALSE(Ask(&Net::UserSignIn));
    EXPECT_TRUE(Ask(&Net::DailyTaskCompleted));

    const auto offer = Read<WithdrawDetailDTO>(Ask(&Net::CashOutInfoConfig));
    // The balance is the chest alone, so neither signing in nor the daily task has added to it.
    EXPECT_EQ(offer.userData.balance, chest);
    EXPECT_EQ(offer.userData.signedDays, 1);

    // Makes the withdrawal answer with the devices bound to the account. Only after one of them is
    // unbound does the same withdrawal go through.
    server->AskForUnbinding();
    const auto refusal = Read<WithdrawResultDTO>(Ask(&Net::Withdraw, kFirstWithdrawal));
    ASSERT_EQ(refusal.message, "NeedUnbind");
    const UnbindDeviceParam other{kFirstWithdrawal.payAccount, refusal.boundList.at(0).mobileId};
    EXPECT_EQ(Read<CommonResultDTO>(Ask(&Net::UnbindDevice, other)).message, "Success");
    EXPECT_EQ(Read<WithdrawResultDTO>(Ask(&Net::Withdraw, kFirstWithdrawal)).message, "Success");

    const auto records = Read<std::vector<WithdrawRecordDTO>>(Ask(&Net::WithdrawRecordInfo));
    ASSERT_EQ(records.size(), 1u);
    // The withdrawal used bracket 0, the first in the list. The record gives its money as text,
    // and a hundred of the bracket's balance make one unit of it.
    EXPECT_EQ(Decimal::Parse(records[0].localMoney), offer.bracketList.at(0).balance / 100);
    EXPECT_THAT(Ask(&Net::AppRecommend).value(), Not(testing::IsEmpty()));
    // Asking for the list also leaves it in CashOutData.
    EXPECT_TRUE(CashOutData::Instance().appRecommendList);
}

TEST_F(ServerClients, ASurveyIsPaidOnTheStandIn) {
    EXPECT_FALSE(Ask(&Net::GetPollfishStatus).value().status);
    // The time in milliseconds does not fit into 32 bits and has to come back unchanged in the
    // survey list below.
    EXPECT_TRUE(Ask(&Net::FinishPollfish, PollfishFinishParam{"s1", 1'800'000'000'000}));
    // The survey is finished at once, but its reward is ready only when a day has passed.
    WallClock::Shift(kDay);
    EXPECT_TRUE(Ask(&Net::GetPollfishStatus).value().status);
    const Decimal reward = Ask(&Net::ConfirmPollfishReward, PollfishConfirmParam{"s1"}).value().rewardNumber;
    EXPECT_GT(reward, 0);
    // Confirming tells the amount but leaves the local bonus alone. Fetching the survey list is
    // what brings it in, with a single change event.
    EXPECT_EQ(CashOutData::Instance().Bonus(), 0);

    const int& changes = Count("BonusChange");
    EXPECT_EQ(Ask(&Net::GetPollfishList).value().at(0).createTime, 1'800'000'000'000);
    EXPECT_EQ(CashOutData::Instance().Bonus(), reward);
    EXPECT_EQ(changes, 1);
    EXPECT_GT(CashOutData::Instance().lastGetPollfishListTimeSeconds, 0);
}

TEST_F(ServerClients, RewardRecordsAreNumberedWithOrWithoutATier) {
    // Without a tier the request holds a null in its place. It still uses up number 1, which is
    // why the record below is confirmed as 2.
    RecordReward();
    EXPECT_EQ(server->TakeRequests().at(0).body, "[null]");

    const auto tier = std::make_shared<RewardConfigDTO>(RewardConfigDTO{.phoneFragment = 2, .dayLimit = 5});
    PlayerDataManger::Instance().NowUseRewardConfigDTO = tier;
    const auto totals = Read<UserRewardRecordSuccessDTO>(RecordReward());
    EXPECT_THAT(totals.succRequestIdList.value(), testing::ElementsAre(2));
    EXPECT_EQ(totals.phoneFragment, 2);
    // Recording the reward also counts one grant of the tier in use, from 5 to 4.
    EXPECT_EQ(tier->dayLimit, 4);
}

TEST_F(ServerClients, TheLogHoldsNoAccountNameOrDeviceId) {
    // Recording starts before the device record is created, because that already writes a line
    // with the device's details.
    const std::string& log = RecordLog();
    const Utile device;
    Ask<std::string>(&Net::CalRewards);
    Ask(&Net::Withdraw, kFirstWithdrawal);
    // The server returns the name given in the withdrawal, so an incoming reply carries a secret
    // as well, not just the requests.
    EXPECT_EQ(Ask(&Net::GetUserData, UserDataParameter{}).value().payName, "Ada Quill");

    // These lines have to be present, or the search below would also pass on an empty log. The
    // payment type may stay readable.
    for (const char* line : {"MobileJson:", "发送的Json:", "UserDataCallback====解密后的信息：", "JAZZCASH"})
        EXPECT_THAT(log, HasSubstr(line));
    for (const std::string& secret :
         {kFirstWithdrawal.payAccount, kFirstWithdrawal.payName, device.mobileId, device.gaid})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST(Masking, CopesWithAnyText) {
    // Covers an escaped quote that does not end the value, a number that turns into text, and a
    // masked name that is a value and not a key. Text cut off inside a value gets its closing
    // quote but no brace, a key with nothing after it gets an empty text, and a backslash at the
    // very end must not lead past it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"payName" : "A \"B\" C","n":1})", R"({"payName" : "***","n":1})"},
        {R"({"userId":42,"pushToken":"x"})", R"({"userId":"***","pushToken":"***"})"},
        {R"({"note":"payName","a":"b"})", R"({"note":"payName","a":"b"})"},
        {R"({"payAccount":"cut sho)", R"({"payAccount":"***")"},
        {R"({"payAccount":)", R"({"payAccount":"")"},
        {R"(<html>"\)", R"(<html>"\)"}};
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskedJson(text), masked);
}

/// A server that is not the stand-in, named by the environment, with a key of its own.
class OtherServer : public ServerClients {
protected:
    // Eight characters, the size of a DES key.
    static constexpr const char* kKey = "otherkey";

    OtherServer() {
        setenv("PLANKWAY_SERVER_URL", (other.Url() + "/").c_str(), 1);
        setenv("PLANKWAY_SERVER_KEY", kKey, 1);
        // The settings come from the environment, so the state is started again once both
        // variables are set.
        Restart();
    }
    ~OtherServer() override {
        // Variables outlive the fixture within the process. Left in place, they would send the
        // next test's requests to a server that is gone.
        unsetenv("PLANKWAY_SERVER_URL");
        unsetenv("PLANKWAY_SERVER_KEY");
    }

    static std::string Envelope(std::string_view code, std::string_view cipher) {
        // The code is inserted as it is, so a caller can send it as a number, as quoted text or as
        // a fraction.
        return fmt::format(R"({{"code":{},"content":"{}"}})", code, ToBase64(cipher));
    }
    static std::string Success(std::string_view content) {
        return Envelope("20000", DesEncrypt(content, kKey));
    }

    void Reply(HttpReply next) {
        // The server's thread reads the reply under the same lock. It then holds for each request
        // until the next call replaces it.
        const std::lock_guard lock(mutex);
        reply = std::move(next);
    }

    /// Runs all fourteen operations at once, and counts those that report success.
    int Successes() {
        std::vector<bool> answers;
        // Takes both kinds of typed answer, a plain bool and an optional, and counts either by
        // whether it is true.
        const auto typed = [&](const auto& answer) { answers.push_back(static_cast<bool>(answer)); };
        // For operations that pass on the text of the reply. The argument's value is unused and
        // only names the type that the text has to be readable as.
        const auto raw = [&]<class T>(T) {
            return
                [&](const std::string& text) { answers.push_back(ReadReply<T>("test", text).has_value()); };
        };
        Net& net = Net::Instance();
        // Goes through CashOutData and not the client, so that the effect of the user data on the
        // player's state is included.
        CashOutData::Instance().GetCashoutUserData(typed);
        net.CashOutInfoConfig(raw(WithdrawDetailDTO()));
        net.UserSignIn(typed);
        net.Withdraw(raw(WithdrawResultDTO()), kFirstWithdrawal);
        net.WithdrawRecordInfo(raw(std::vector<WithdrawRecordDTO>()));
        net.CalRewards(raw(WithdrawRewardDTO()));
        net.UnbindDevice(raw(CommonResultDTO()), {"account", "device"});
        net.AppRecommend(typed);
        net.GetPollfishList(typed);
        net.FinishPollfish(typed, {"s1", 5});
        net.ConfirmPollfishReward(typed, {"s1"});
        net.GetPollfishStatus(typed);
        net.DailyTaskCompleted(typed);
        GameHttpNet::Instance().UserRewardRecord(raw(UserRewardRecordSuccessDTO()));
        // Runs beyond the time-out, so that operations without a usable reply have answered too.
        // The callbacks refer to the local vector, so they all have to be done before this method
        // returns.
        RunSeconds(kPastTheTimeOut, kLongFrame);
        // Fourteen answers in all also rule out that an operation answers twice.
        EXPECT_EQ(answers.size(), 14u);
        return static_cast<int>(std::ranges::count(answers, true));
    }

    // Members are destroyed in reverse order, so the server, declared last, goes before the mutex,
    // reply and requests that its thread uses.
    std::mutex mutex;
    std::optional<HttpReply> reply;  // without one, each operation gets a content that suits it
    std::vector<HttpServer::Request> requests;
    HttpServer other{[this](const HttpServer::Request& request) -> HttpReply {
        const std::lock_guard lock(mutex);
        if (request.method == "POST") requests.push_back(request);
        // Signing in expects a bare word and the pay details a list. The rest share one object
        // that has the fields they look for.
        const char* content =
            request.path.ends_with("signin") ? "Success"
            : request.path.ends_with("paydetail")
                ? "[]"
                : R"({"message":"Success","balance":0.30000000000000001,"app_list":[],"pollfishList":[]})";
        // The code is quoted here and a plain number in Success(), and the clients have to accept
        // both.
        return reply.value_or(
            HttpReply{.status = 200, .body = Envelope(R"("20000")", DesEncrypt(content, kKey))});
    }};
};

TEST_F(OtherServer, GetsEveryOperationInTheAgreedForm) {
    EXPECT_EQ(Successes(), 14);
    // Shows that the balance is kept as a decimal: a double would turn these digits into 0.3.
    EXPECT_EQ(Preferences::GetString("Bonus"), "0.30000000000000001");

    const std::lock_guard lock(mutex);
    std::vector<std::string> seen;
    for (const auto& request : requests) {
        // Parsing and dumping the body removes differences in spacing, and a request without a
        // body is listed by its path alone.
        seen.push_back(request.path + (request.body.empty() ? "" : " " + Json::Parse(request.body).Dump()));
        EXPECT_EQ(request.contentType, "application/json");
        std::string device = request.query.at("mobile");
        // The device record comes in the Base64 variant for URLs, so its two special characters
        // are turned back first.
        std::ranges::replace(device, '-', '+');
        std::ranges::replace(device, '_', '/');
        // Rounds the length up to a multiple of four: 22 characters become 24 with two signs
        // added.
        device.resize((device.size() + 3) / 4 * 4, '=');  // the test server's query parser drops the padding
        EXPECT_THAT(DesDecrypt(FromBase64(device).value(), kKey), HasSubstr(sdk->DeviceId()));
    }
    // The order is that of the calls in Successes(), so a new operation has to be added at the
    // same place in both. The first request is a pattern because country and time zone depend on
    // the surroundings.
    EXPECT_THAT(
        seen,
        testing::ElementsAre(
            testing::MatchesRegex(R"(/withdrawal/userData \{"country":".*","timeZone":".+","userLevel":0\})"),
            "/withdrawal/bracket", "/withdrawal/signin",
            R"(/withdrawal/pay/v2 {"bracketId":0,"payType":"JAZZCASH","payAccount":"03001234567","payName":"Ada Quill"})",
            "/withdrawal/paydetail", "/withdrawal/calRewards",
            R"(/withdrawal/unbindDevice {"payAccount":"account","mobileId":"device"})",
            "/withdrawal/appRecommend", "/withdrawal/pollfish/getPollfishList",
            R"(/withdrawal/pollfish/finishPollfish {"surveyId":"s1","createTime":5})",
            R"(/withdrawal/pollfish/confirmReward {"surveysId":"s1"})",
            "/withdrawal/pollfish/getPollfishStatus", "/withdrawal/dailyTasks",
            "/rest/v2/user_reward_record [null]"));
}

TEST_F(OtherServer, ABadReplyFailsEachOperationOnceAndChangesNothing) {
    CashOutData::Instance().SetCurrencySymbol("kept");
    // A reply that would do for user data by itself, so the cases built on it fail only through
    // the status, the broken transfer or the size.
    const std::string good = Success(R"({"balance":1,"message":"Success"})");
    // The currency is the one field with a proper value. If a reply were applied in part, the
    // symbol would change from "kept".
    const std::string mistyped =
        R"({"balance":"much","userData":1,"message":[],"rewardNumber":{},"app_list":3,)"
        R"("status":[],"goldCoin":"x","currency":"€"})";
    // Finishing a survey looks at the code alone.
    const struct {
        const char* name;
        HttpReply reply;
        // 0 where the transfer, the envelope or the code is already bad; 1 where only the content
        // is, since finishing a survey still succeeds then.
        int successes;
    } cases[] = {
        {"status 500", {.status = 500, .body = good}, 0},
        {"cut short", {.status = 200, .body = good, .error = "cut"}, 0},
        {"huge", {.status = 200, .body = good + std::string(5 << 20, ' ')}, 0},
        {"not JSON", {.status = 200, .body = "<html>"}, 0},
        {"nested without end", {.status = 200, .body = std::string(100'000, '[')}, 0},
        {"no content", {.status = 200, .body = R"({"code":20000})"}, 0},
        {"fractional code", {.status = 200, .body = Envelope("20000.5", DesEncrypt("{}", kKey))}, 0},
        {"another code", {.status = 200, .body = Envelope("50000", DesEncrypt("Success", kKey))}, 0},
        {"not Base64", {.status = 200, .body = R"({"code":20000,"content":"-_-"})"}, 1},
        {"bad padding",
         {.status = 200, .body = Envelope("20000", DesEncrypt("{      }", kKey, CipherPadding::Zeros))},
         1},
        {"wrong word", {.status = 200, .body = Success("success")}, 1},
        {"wrong types", {.status = 200, .body = Success(mistyped)}, 1},
    };

    CashOutData& data = CashOutData::Instance();
    // Set once for all cases, so that a change made by an earlier bad reply would show in the
    // later ones too.
    data.SetBonus(7);
    data.appRecommendList = {{.id = 1}};
    for (const auto& [name, bad, successes] : cases) {
        SCOPED_TRACE(name);
        Reply(bad);
        EXPECT_EQ(Successes(), successes);
        EXPECT_EQ(data.Bonus(), 7);
        EXPECT_FALSE(data.EverGotUserData());
        EXPECT_EQ(data.CurrencySymbol(), "kept");
        EXPECT_TRUE(data.appRecommendList);
        EXPECT_FALSE(data.pollfishList);
    }
}

TEST_F(OtherServer, ARedirectFailsEachOperationAndIsNotFollowed) {
    // Counted on the other server's thread while the test runs, hence atomic.
    std::atomic<int> heard = 0;
    HttpServer elsewhere{[&](const HttpServer::Request&) -> HttpReply {
        ++heard;
        return {.status = 200, .body = Success(R"({"balance":999,"message":"Success"})")};
    }};
    CashOutData& data = CashOutData::Instance();
    data.SetBonus(7);
    // These two codes ask the client to repeat the POST with its body at the new address. The
    // server there would answer with a valid balance of 999, so following it would show in the
    // count and in the bonus.
    for (const int status : {307, 308}) {
        Reply({.status = status, .headers = {{"Location", elsewhere.Url() + "/withdrawal/userData"}}});
        EXPECT_EQ(Successes(), 0) << status;
    }
    EXPECT_EQ(data.Bonus(), 7);
    EXPECT_EQ(heard, 0);
}

TEST_F(OtherServer, AnUnreadableReplyIsParsedAndLoggedOnce) {
    const std::string& log = RecordLog();
    const auto failures = [&log] {
        int lines = 0;
        // Moves on by one after each find, so that every occurrence in the log is counted once.
        for (size_t at = log.find("解析json错误"); at != std::string::npos;
             at = log.find("解析json错误", at + 1))
            ++lines;
        return lines;
    };
    Reply({.status = 200, .body = "<html>"});
    const struct {
        const char* name;
        std::function<void()> ask;
    } operations[] = {
        {"user data", [&] { EXPECT_FALSE(Ask(&Net::GetUserData, UserDataParameter{})); }},
        {"sign-in", [&] { EXPECT_FALSE(Ask(&Net::UserSignIn)); }},
        {"daily task", [&] { EXPECT_FALSE(Ask(&Net::DailyTaskCompleted)); }},
    };
    for (const auto& [name, ask] : operations) {
        // The log keeps growing through the loop, so only the difference belongs to the operation
        // at hand. Two lines would mean that the same reply was parsed twice.
        const int before = failures();
        ask();
        EXPECT_EQ(failures() - before, 1) << name;
    }
}

TEST_F(ServerClients, ALateReplyIsDropped) {
    // Puts a balance on the server first, so that the held reply has something to bring.
    Ask<std::string>(&Net::CalRewards);
    // The server keeps the next request waiting until the client gives up and reports failure.
    // Serve() then sends the reply, and the frames after it give a late change the chance to show.
    server->Hold();
    const int& changes = Count("BonusChange");
    EXPECT_FALSE(Ask(&Net::GetPollfishList));
    server->Serve();
    RunSeconds(1);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace pw
