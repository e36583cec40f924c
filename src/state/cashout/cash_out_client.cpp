/*
 * Turns each cash-out operation into a POST under one URL head and each reply into a value for its
 * callback. Operations with typed answers wrap their callback in `Answering`, whose reader checks
 * for success, parses the content and, for the app and survey lists, also stores it in
 * `CashOutData`. The raw operations pass the reply on untouched. Both kinds end in the `Post`
 * overload that takes an `OutcomeHandler`, the one place where the address is built. A reply that
 * cannot be used becomes nothing or false, so a waiting caller still hears.
 */
#include "state/cashout/cash_out_client.h"

#include <fmt/format.h>

#include "core/log.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "state/cashout/cash_out_data.h"
#include "state/net/server_client.h"

namespace pw {
namespace {

// Compared whole and with its case: a content or message of "success" counts as a failure.
constexpr std::string_view kDone = "Success";
// 16 bytes make an id of 32 hexadecimal digits.
constexpr size_t kClaimIdBytes = 16;

/// Reads the reply even when nobody waits for it, since reading may keep what it finds.
template <class Handler, class Read>
ReplyHandler Answering(Handler callback, Read read) {
    // The reply comes after the calling operation has returned, so the lambda owns both the
    // callback and the reader. The type that `read` returns, a bool or an optional, must fit what
    // the callback takes.
    return [callback = std::move(callback), read](const std::string& reply) {
        const auto answer = read(reply);
        if (callback) callback(answer);
    };
}

template <class T>
auto RecordReader(std::string_view label) {
    // Captures a view, not a copy, so the label's text must outlive the request; pass a literal.
    return [label](const std::string& reply) { return ReadReply<T>(label, reply); };
}

/// The content of a reply that reports success, noted in the log. The reply is parsed here alone, so
/// that an unreadable one is logged once.
std::optional<std::string> AcceptedContent(const std::string& reply) {
    std::optional<std::string> content = SuccessfulContent(reply);
    if (content) Log::Info("解析成功");
    return content;
}

std::optional<WithdrawUserDTO> ReadUserData(const std::string& reply) {
    return ReadContent<WithdrawUserDTO>("UserDataCallback", AcceptedContent(reply));
}

// The content itself is the verdict here, not a field of a record. The `&&` keeps an absent
// content from being dereferenced, and one that throws while being read counts as not signed in.
bool ReadSignIn(const std::string& reply) {
    constexpr std::string_view kLabel = "UserSignInCallback";
    const auto content = AcceptedContent(reply);
    try {
        return content && ReceiveAnalysis::GetConten(kLabel, *content) == kDone;
    } catch (const std::exception& failure) {
        LogUnreadableContent(kLabel, failure);
        return false;
    }
}

// Success takes two things: a reply that reports it and a message equal to `kDone`. An accepted
// reply with another message gives false, and `CashOutTask` then sends again.
bool ReadDailyTask(const std::string& reply) {
    const auto result = ReadContent<CommonResultDTO>("DailyTaskCallback", AcceptedContent(reply));
    return result && result->message == kDone;
}

bool ReadSurveyFinish(const std::string& reply) {
    // Tested first, so that the error text is neither parsed nor logged as a "code error".
    if (reply == HttpHelper::kError) return false;
    const bool accepted = SuccessfulContent(reply).has_value();
    Log::Info(accepted ? "success=====FinishPollfish" : "code error=====FinishPollfish");
    return accepted;
}

std::optional<std::vector<AppRecommendItemDTO>> KeepApps(const std::string& reply) {
    constexpr std::string_view kLabel = "AppRecommendCallback";
    try {
        const auto content = SuccessfulContent(reply);
        // Without success the cached list stays as it was.
        if (!content) return std::nullopt;
        // A content of null empties the cache; an unreadable one leaves it.
        const auto apps = ReceiveAnalysis::GetConten<AppRecommendDTO>(kLabel, *content);
        // The assignment yields the cache itself, so the callback receives a copy of what is now
        // kept.
        return CashOutData::Instance().appRecommendList = apps.value_or(AppRecommendDTO()).app_list;
    } catch (const std::exception& failure) {
        LogUnreadableContent(kLabel, failure);
        return std::nullopt;
    }
}

std::optional<std::vector<PollfishItemDTO>> KeepSurveys(const std::string& reply) {
    const auto surveys = ReadReply<PollfishListDTO>("GetPollfishListCallback", reply);
    if (!surveys) return std::nullopt;
    CashOutData& data = CashOutData::Instance();
    // If this balance differs from the game's, it also moves the figure that `BalanceChange`
    // compares. With a balance of 500, of which 20 are the game's own changes, the figure is 480;
    // a reply of 530 makes it 510, and a credit begun at 480 then asks the server instead of
    // adding its coins. `BonusChange` goes out here too, before the new list is in place.
    data.SetBonus(surveys->balance);
    data.pollfishList = surveys->pollfishList;
    // Whole seconds, rounded down: 5999 ms gives 5. A failed fetch returns earlier and leaves the
    // time of the last good list.
    data.lastGetPollfishListTimeSeconds = WallClock::UnixMillis() / 1000;
    return surveys->pollfishList;
}

}  // namespace

// The head is read once and is const, so this object keeps the same server for its whole life.
CashOutHttpNet::CashOutHttpNet() : CashoutUrlHead(CashOutServerUrl()) {}

CashOutHttpNet& CashOutHttpNet::Instance() { return PerRun<CashOutHttpNet>(); }

void CashOutHttpNet::Post(std::string_view operation, std::string body, ReplyHandler handler,
                          std::string_view errorLabel) {
    // `Answering` makes a `ReplyHandler`, so the typed operations pass through here as well.
    Post(operation, std::move(body), HttpHelper::BodyOrError(std::move(handler)), errorLabel);
}

void CashOutHttpNet::Post(std::string_view operation, std::string body, OutcomeHandler handler,
                          std::string_view errorLabel) {
    // The operation has no leading slash: "pay/v2" becomes the head followed by
    // "/withdrawal/pay/v2".
    PostToServer(fmt::format("{}/withdrawal/{}", CashoutUrlHead, operation), std::move(body), errorLabel,
                 std::move(handler));
}

void CashOutHttpNet::CashOutInfoConfig(ReplyHandler callback) {
    Post("bracket", "", std::move(callback), "CashOutInfoConfig");
}

void CashOutHttpNet::Withdraw(ReplyHandler callback, const WithdrawParameter& parameter) {
    // The JSON is made before the call returns, so the caller need not keep `parameter` alive.
    Post("pay/v2", JsonOrClass::ClassToJson(parameter), std::move(callback), "Withdraw");
}

void CashOutHttpNet::WithdrawRecordInfo(ReplyHandler callback) { Post("paydetail", "", std::move(callback)); }

void CashOutHttpNet::CalRewards(ReplyHandler callback) {
    // A claim without an id, which the overload below sends as an empty body.
    CalRewards(HttpHelper::BodyOrError(std::move(callback)), {});
}

void CashOutHttpNet::CalRewards(OutcomeHandler callback, const CalRewardsParam& claim) {
    // The handler goes on as an `OutcomeHandler`, without `BodyOrError`, so a caller that holds a
    // claim gets the outcome itself.
    Post("calRewards", claim.claimId.empty() ? "" : JsonOrClass::ClassToJson(claim), std::move(callback));
}

// Each call makes a new id. To repeat a claim whose answer was lost, send the kept one again; a
// fresh one would be a different claim to the server.
CalRewardsParam CashOutHttpNet::NewChestClaim() { return {ToHex(SecureRandomBytes(kClaimIdBytes))}; }

void CashOutHttpNet::UnbindDevice(ReplyHandler callback, const UnbindDeviceParam& param) {
    Post("unbindDevice", JsonOrClass::ClassToJson(param), std::move(callback));
}

void CashOutHttpNet::GetUserData(RecordHandler<WithdrawUserDTO> callback,
                                 const UserDataParameter& parameter) {
    Post("userData", JsonOrClass::ClassToJson(parameter), Answering(std::move(callback), ReadUserData));
}

void CashOutHttpNet::UserSignIn(ResultHandler callback) {
    Post("signin", "", Answering(std::move(callback), ReadSignIn), "UserSignIn");
}

void CashOutHttpNet::DailyTaskCompleted(ResultHandler callback) {
    // The empty body names no day, so the caller must check that the day still holds before each
    // send.
    Post("dailyTasks", "", Answering(std::move(callback), ReadDailyTask), "DailyTaskComplete");
}

void CashOutHttpNet::AppRecommend(RecordHandler<std::vector<AppRecommendItemDTO>> callback) {
    Post("appRecommend", "", Answering(std::move(callback), KeepApps));
}

void CashOutHttpNet::GetPollfishList(RecordHandler<std::vector<PollfishItemDTO>> callback) {
    Post("pollfish/getPollfishList", "", Answering(std::move(callback), KeepSurveys));
}

void CashOutHttpNet::FinishPollfish(ResultHandler callback, const PollfishFinishParam& param) {
    Post("pollfish/finishPollfish", JsonOrClass::ClassToJson(param),
         Answering(std::move(callback), ReadSurveyFinish), "FinishPollfish");
}

void CashOutHttpNet::ConfirmPollfishReward(RecordHandler<PollfishRewardDTO> callback,
                                           const PollfishConfirmParam& param) {
    // Unlike the survey list, this answer is not stored in `CashOutData`; the reward is the
    // callback's to apply.
    Post("pollfish/confirmReward", JsonOrClass::ClassToJson(param),
         Answering(std::move(callback), RecordReader<PollfishRewardDTO>("ConfirmPollfishReward")));
}

void CashOutHttpNet::GetPollfishStatus(RecordHandler<PollfishStatusDTO> callback) {
    Post("pollfish/getPollfishStatus", "",
         Answering(std::move(callback), RecordReader<PollfishStatusDTO>("GetPollfishStatus")));
}

}  // namespace pw
