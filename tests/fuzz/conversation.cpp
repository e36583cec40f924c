#include "fuzz/conversation.h"

#include "engine/base/strings.h"
#include "fuzz/target.h"
#include "standin/server/envelope.h"
#include "state/net/reply.h"
#include "state/net/text_cipher.h"
#include "state/service_settings.h"

namespace pw::fuzz {
namespace {

using namespace standin;

// One request to a line: a path and perhaps a body. The line is split at spaces and just the
// second word is read, so a body must not contain any.
constexpr std::string_view kSampleRequests = R"(
/withdrawal/calRewards
/withdrawal/userData {"country":"PT","timeZone":"Europe/Lisbon","userLevel":20}
/withdrawal/bracket
/withdrawal/dailyTasks
/withdrawal/pay/v2 {"bracketId":0,"payType":"PAYPAL","payAccount":"shared@example.com","payName":""}
/withdrawal/unbindDevice {"payAccount":"shared@example.com","mobileId":"c4ca4238a0b92382"}
/withdrawal/pollfish/finishPollfish {"surveyId":"a","createTime":1772355600000}
/withdrawal/pollfish/finishPollfish {"surveyId":"b","createTime":1772355600000}
/withdrawal/pollfish/confirmReward {"surveysId":"a,"}
/withdrawal/pollfish/getPollfishStatus
/withdrawal/pay/v2 {"bracketId":0,"payType":"PAYPAL","payAccount":"own@example.com","payName":""}
/withdrawal/paydetail
/withdrawal/signin
/withdrawal/calRewards
/withdrawal/pollfish/getPollfishList
/withdrawal/appRecommend
/rest/v2/user_reward_record [{"requestId":1,"rewardLevel":3,"bonus":0.5,"goldCoin":10,"points":1,"phoneFragment":2,"giftFragment":1,"redPacketMoney":0.25,"needDouble":true,"multipleTimes":2}])";

/// A text is sent as it stands, so that it need not be JSON.
std::string Sent(const Json& request, std::string_view part) {
    const Json& value = request.At(part);
    return value.IsText() ? value.AsText() : value.Dump();
}

/// Like the server, keeps no change unless the operation ends well.
std::string Answer(const Json& request, Ledger& books, int64_t now) {
    static const ServerRules kRules;
    const std::string key = kServerKey.Get();
    const Operation operation = FindOperation(Sent(request, "path"));
    standin::Require(operation, Code::NotFound);
    // The device is encrypted here just to be decrypted by ReadCaller, so that changed device
    // texts pass through the cipher as well.
    const Caller caller = ReadCaller(EDS::EDS_Encryption(Sent(request, "device"), key), key);

    // Work goes on in a copy. Whatever throws before the move below leaves books as it was.
    Ledger ledger = books;
    Player& player = ledger.players[caller.device];
    // A level never falls: a caller who reports 5 after 20 stays at 20.
    player.level = std::max(player.level, caller.level);
    Visit visit{kRules, ledger, player, caller.device, Sent(request, "body"), "http://127.0.0.1:1", now};
    CatchUp(visit);
    const HttpReply reply = Accepted(operation(visit), key);
    // Both namespaces have a Require. The one in standin turns a request down, while this one
    // reports a broken rule.
    fuzz::Require(player.balance >= 0, "no balance is negative");
    books = std::move(ledger);
    return ReceiveAnalysis::GetConten("", SuccessfulContent(reply.body).value());
}

}  // namespace

Json SampleRequests() {
    Json requests = Json::Array();
    for (const std::string_view line : Split(Trimmed(kSampleRequests), '\n')) {
        const auto words = Words(line);
        requests.Add(Json::Object({{"path", words[0]},
                                   {"device", Json::Object({{"mobileId", "abc"}, {"userLevel", 20}})},
                                   {"body", words.size() > 1 ? Json::Parse(words[1]) : Json("")},
                                   {"wait", 11}}));
    }
    return requests;
}

Json Converse(const Json& requests) {
    Json contents = Json::Object();
    Ledger ledger;
    int64_t now = 1772355600000;
    for (const Json& request : requests.Items()) {
        // A request that is turned down or malformed is expected and must not end the
        // conversation. Other exceptions pass through to the caller.
        try {
            // The wait is in seconds and the clock in milliseconds, so 11 adds 11000. The 64-bit
            // factor keeps a large wait from overflowing a plain int.
            now += int64_t{1000} * request.At("wait").AsInt();
            const std::string content = Answer(request, ledger, now);
            // Some operations answer with plain text, which is kept as a text instead of being
            // parsed.
            const bool isRecord = content.starts_with('{') || content.starts_with('[');
            contents.Set(Sent(request, "path"), isRecord ? Json::Parse(content) : Json(content));
        } catch (const Rejection&) {
        } catch (const JsonError&) {
        }
    }

    const std::string stored = ToJsonText(ledger);
    try {
        // Comparing the two texts finds a field that is lost or altered on the way, with no need
        // to compare ledgers.
        fuzz::Require(ToJsonText(FromJsonText<Ledger>(stored)) == stored, "the ledger reads back the same");
    } catch (const JsonError& error) {
        // A ledger that cannot be read at all is a failure too, so the JsonError must not pass as
        // a bad request would.
        fuzz::Require(false, std::string("the ledger can be read back: ") + error.what());
    }
    return contents;
}

}  // namespace pw::fuzz
