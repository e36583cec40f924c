#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "state/net/http_helper.h"

namespace pw {

/// One reward that the player took.
struct UserRewardRecordForm {
    int rewardLevel = 0;
    float bonus = 0;
    int goldCoin = 0;
    int points = 0;
    int phoneFragment = 0;
    int giftFragment = 0;
    float redPacketMoney = 0;
    bool needDouble = false;
    int multipleTimes = 0;
    int requestId = 0;

    PW_JSON(rewardLevel, bonus, goldCoin, points, phoneFragment, giftFragment, redPacketMoney, needDouble,
            multipleTimes, requestId);
};

/// The player's totals as the reward server has them.
struct UserRewardRecordSuccessDTO {
    std::optional<std::vector<int>> succRequestIdList;
    int goldCoin = 0;
    float bonus = 0;
    int points = 0;
    int phoneFragment = 0;
    int giftFragment = 0;
    float redPacketMoney = 0;
    int addGoldCoin = 0;

    PW_JSON(succRequestIdList, goldCoin, bonus, points, phoneFragment, giftFragment, redPacketMoney,
            addGoldCoin);
};

/// What became of a reward record that was sent.
struct RecordReply {
    bool answered = false;  // false only for a request that got no answer, which may be sent again
    std::optional<UserRewardRecordSuccessDTO> accepted;  // the server's totals, once it has taken it
};

/// Reads the raw reply to a record. Any answer settles the record: one that refuses it, by its status or with
/// an error code, without its request ids or unreadable, is told in the log once. `label` names it there.
RecordReply ReadRecordReply(std::string_view label, std::string_view reply);

/// The client of the reward-record server.
class GameHttpNet {
public:
    GameHttpNet();
    static GameHttpNet& Instance();

    /// Reports `PlayerDataManger::NowUseRewardConfigDTO` and takes one off its daily limit. The raw
    /// reply holds a UserRewardRecordSuccessDTO.
    void UserRewardRecord(ReplyHandler vCallBackHandler);

    /// The record of `PlayerDataManger::NowUseRewardConfigDTO`, which is taken off its daily limit now;
    /// nothing without a tier.
    static std::optional<UserRewardRecordForm> TakeRecord();

    /// Reports a record that was taken before. The server counts a request once, however often it comes.
    void UserRewardRecord(const UserRewardRecordForm& record, ReplyHandler vCallBackHandler);

    const std::string GameUrlHead;

private:
    void Post(const std::string& record, ReplyHandler vCallBackHandler);
};

}  // namespace pw
