#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/data/record.h"

// The stand-in server's books. It is all play money, counted in coins; times are Unix milliseconds.
namespace pw::standin {

struct Withdrawal {
    static constexpr int kApplied = 1, kPaid = 2, kFailed = 3;

    int tier = 0;
    Decimal coins;
    int64_t time = 0;
    int status = kApplied;
    PW_JSON(tier, coins, time, status);
};

struct SurveyOrder {
    static constexpr int kInReview = 1, kClaimable = 4, kClaimed = 5;

    std::string id;
    int64_t createTime = 0;  // by the player's clock
    int64_t received = 0;
    int status = kInReview;
    Decimal reward;
    PW_JSON(id, createTime, received, status, reward);
};

/// Counts the days on which something was done.
struct DayCount {
    int days = 0;
    std::string lastDate;
    PW_JSON(days, lastDate);

    bool Has(const std::string& date) const { return date <= lastDate; }

    /// Tells whether the date is a new one.
    bool Mark(const std::string& date);
};

/// What the reward record adds up, under its names on the wire.
struct RewardTotals {
    Decimal bonus, redPacketMoney;
    int64_t goldCoin = 0, points = 0, phoneFragment = 0, giftFragment = 0;
    PW_JSON(bonus, redPacketMoney, goldCoin, points, phoneFragment, giftFragment);
};

/// A chest that a claim with an id was paid.
struct ChestClaim {
    std::string id;
    Decimal reward;
    PW_JSON(id, reward);
};

struct Player {
    Decimal balance;
    int level = 0, chests = 0;
    std::string timeZone = "UTC";
    DayCount signIns, tasks;

    /// Fixed by the first withdrawal.
    std::string payType, payAccount, payName;
    bool unbindNotice = false;

    std::vector<Withdrawal> withdrawals;
    std::vector<SurveyOrder> surveys;
    RewardTotals rewards;
    std::vector<int> rewardRequests;
    std::vector<ChestClaim> chestClaims;  // the latest first

    PW_JSON(balance, level, chests, timeZone, signIns, tasks, payType, payAccount, payName, unbindNotice,
            withdrawals, surveys, rewards, rewardRequests, chestClaims);
};

/// A device that has withdrawn to an account.
struct Binding {
    std::string device;
    Decimal withdrawn;
    PW_JSON(device, withdrawn);
};

struct Ledger {
    std::map<std::string, Player> players;                 // by device id
    std::map<std::string, std::vector<Binding>> bindings;  // by payout account
    PW_JSON(players, bindings);
};

}  // namespace pw::standin
