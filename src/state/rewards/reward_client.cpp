/*
 * Turns the current reward tier into a record, posts it to the reward server and sorts the reply
 * into settled or not. Taking and sending are separate steps: taking assigns a request id and uses
 * up a daily grant, so a repeat must send the kept record and not take a new one.
 */
#include "state/rewards/reward_client.h"

#include <fmt/format.h>

#include "core/log.h"
#include "state/net/json_helper.h"
#include "state/net/reply.h"
#include "state/net/server_client.h"
#include "state/player/key_names.h"
#include "state/player/stored.h"
#include "state/rewards/player_data_manager.h"

namespace pw {

std::optional<UserRewardRecordForm> GameHttpNet::TakeRecord() {
    // The id advances before the tier is checked, so a call without a tier leaves a gap in the
    // numbering.
    const int requestId = Stored<int>(SaveKey::requestId).Add(1);
    const RewardTier& tier = PlayerDataManger::Instance().NowUseRewardConfigDTO;
    if (!tier) {
        Log::Error("当前关卡的奖励档位是空的");
        return std::nullopt;
    }
    // Only the daily count is lowered here; `lifeLimit` stays as it is.
    CountDown(tier->dayLimit);
    return UserRewardRecordForm{.rewardLevel = tier->rewardLevel,
                                .bonus = tier->bonus,
                                .goldCoin = tier->goldCoin,
                                .points = tier->points,
                                .phoneFragment = tier->phoneFragment,
                                .giftFragment = tier->giftFragment,
                                .redPacketMoney = tier->redPacketMoney,
                                .multipleTimes = tier->multipleTimes,
                                .requestId = requestId};
}

RecordReply ReadRecordReply(std::string_view label, const HttpOutcome& outcome) {
    const ServerAnswer answer = ReadAnswer(label, outcome);
    if (!answer.answered) return {};
    auto record = ReadContent<UserRewardRecordSuccessDTO>(label, answer.content);
    // The list of request ids marks acceptance; content without it goes on to the refusal below.
    if (record && record->succRequestIdList)
        return {.answered = true, .succeeded = true, .accepted = std::move(record)};
    const bool byStatus = outcome.kind == HttpOutcome::Kind::Refused;
    Log::Error(fmt::format("{}: the server refused the record, which is settled: {}", label,
                           byStatus ? fmt::format("HTTP {}", outcome.status) : outcome.body));
    // Content that lacks the id list ends here as answered and succeeded, but with `accepted`
    // empty. Callers that need the totals must test `accepted`.
    return {.answered = true, .succeeded = answer.content.has_value()};
}

GameHttpNet::GameHttpNet() : GameUrlHead(RewardServerUrl()) {}

GameHttpNet& GameHttpNet::Instance() { return PerRun<GameHttpNet>(); }

void GameHttpNet::UserRewardRecord(ReplyHandler vCallBackHandler) {
    // The record is taken before the post, so the daily grant is spent even if the request fails.
    UserRewardRecord(TakeRecord(), HttpHelper::BodyOrError(std::move(vCallBackHandler)));
}

void GameHttpNet::UserRewardRecord(const std::optional<UserRewardRecordForm>& record,
                                   OutcomeHandler vCallBackHandler) {
    // The body is a JSON array, here with a single element.
    PostToServer(GameUrlHead + "/rest/v2/user_reward_record", "[" + JsonOrClass::ClassToJson(record) + "]",
                 "UserRewardRecord", std::move(vCallBackHandler));
}

}  // namespace pw
