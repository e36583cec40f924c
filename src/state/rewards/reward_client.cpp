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
    const int requestId = Stored<int>(SaveKey::requestId).Add(1);
    const RewardTier& tier = PlayerDataManger::Instance().NowUseRewardConfigDTO;
    if (!tier) {
        Log::Error("当前关卡的奖励档位是空的");
        return std::nullopt;
    }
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

RecordReply ReadRecordReply(std::string_view label, std::string_view reply) {
    // Only a request that no one answered, or that the server could not take now, may go again.
    if (reply == HttpHelper::kError) return {};
    auto record = ReadReply<UserRewardRecordSuccessDTO>(label, reply);
    if (record && record->succRequestIdList) return {.answered = true, .accepted = std::move(record)};
    Log::Error(fmt::format("{}: the server refused the record, which is settled: {}", label, reply));
    return {.answered = true};
}

GameHttpNet::GameHttpNet() : GameUrlHead(RewardServerUrl()) {}

GameHttpNet& GameHttpNet::Instance() { return PerRun<GameHttpNet>(); }

void GameHttpNet::UserRewardRecord(ReplyHandler vCallBackHandler) {
    Post(JsonOrClass::ClassToJson(TakeRecord()), std::move(vCallBackHandler));
}

void GameHttpNet::UserRewardRecord(const UserRewardRecordForm& record, ReplyHandler vCallBackHandler) {
    Post(JsonOrClass::ClassToJson(record), std::move(vCallBackHandler));
}

void GameHttpNet::Post(const std::string& record, ReplyHandler vCallBackHandler) {
    PostToServer(GameUrlHead + "/rest/v2/user_reward_record", "[" + record + "]", "UserRewardRecord",
                 std::move(vCallBackHandler), HttpHelper::Refusals::Told);
}

}  // namespace pw
