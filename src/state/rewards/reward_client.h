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
    bool answered = false;   // by the server itself, which settles the record; otherwise it may be sent again
    bool succeeded = false;  // the server's envelope reported success, with or without the record
    std::optional<UserRewardRecordSuccessDTO> accepted;  // the server's totals, once it has taken it
};

/// Reads the outcome of a record. Only the server's own answer settles it: its envelope, whether it takes
/// the record or refuses it with an error code, or a status that faults the request. No answer, a status
/// that asks for a later try and a body that is not the server's envelope, such as a network's sign-in
/// page, leave it to be sent again. A refusal, and a body that is not the envelope, are told in the log
/// once; `label` names them there.
RecordReply ReadRecordReply(std::string_view label, const HttpOutcome& outcome);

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

    /// Reports a record that was taken before, or none. The server counts a request once, however often
    /// it comes.
    void UserRewardRecord(const std::optional<UserRewardRecordForm>& record, OutcomeHandler vCallBackHandler);

    const std::string GameUrlHead;
};

}  // namespace pw
