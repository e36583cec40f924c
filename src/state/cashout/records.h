#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"

// What the cash-out server is sent and what it answers. Amounts are in coins, times in Unix
// milliseconds, and a payout method is the name of a PayType.
namespace pw {

struct UserDataParameter {
    std::string country, timeZone;
    int userLevel = 0;
    PW_JSON(country, timeZone, userLevel);
};

struct WithdrawUserDTO {
    Decimal balance;
    std::string currency;
    bool newUser = false;
    std::string timeZone, payType, payAccount, payName;
    Decimal rl;  // the balance at which chests stop paying
    bool successWithdrawal = false;
    bool dailyTasksCompletedToday = false;
    int dailyTasksCompletedDays = 0;
    PW_JSON(balance, currency, newUser, timeZone, payType, payAccount, payName, rl, successWithdrawal,
            dailyTasksCompletedToday, dailyTasksCompletedDays);
};

/// A payout method on offer.
struct Account {
    std::string type;
    bool isShowEdit = false;
    PW_JSON(type, isShowEdit);
};

struct UserWithdrawData {
    Decimal balance;
    int64_t timestamp = 0;
    bool signedToday = false;
    int signedDays = 0;
    std::vector<Account> accounts;
    bool unbingNotice = false;  // this device was unbound from its account
    PW_JSON(balance, timestamp, signedToday, signedDays, accounts, unbingNotice);
};

/// A withdrawal tier and its conditions.
struct Bracket {
    int bracketId = 0;  // 0 is the newcomer's
    Decimal balance;
    int dayFrequency = 0;
    int remanentFrequency = 0;  // withdrawals left today
    std::string currency;
    int needSignDays = 0;
    int dailyTasks = 0;
    int level = 0;
    PW_JSON(bracketId, balance, dayFrequency, remanentFrequency, currency, needSignDays, dailyTasks, level);
};

struct WithdrawDetailDTO {
    UserWithdrawData userData;
    std::vector<Bracket> bracketList;
    PW_JSON(userData, bracketList);
};

struct WithdrawParameter {
    int bracketId = 0;
    std::string payType, payAccount, payName;
    PW_JSON(bracketId, payType, payAccount, payName);
};

struct BoundDevice {
    std::string mobileId;
    std::string withdrawaledMoney;  // ready to show
    PW_JSON(mobileId, withdrawaledMoney);
};

struct WithdrawResultDTO {
    std::string message;  // "Success", "NeedUnbind" or why it failed
    Decimal unbindConsume;
    int maxBindNum = 0;
    std::vector<BoundDevice> boundList;
    PW_JSON(message, unbindConsume, maxBindNum, boundList);
};

struct UnbindDeviceParam {
    std::string payAccount, mobileId;
    PW_JSON(payAccount, mobileId);
};

struct WithdrawRecordDTO {
    std::string payTime;
    int paymentStatus = 0;  // 1 applied, 2 paid, 3 failed
    std::string currency, localMoney, reason;
    PW_JSON(payTime, paymentStatus, currency, localMoney, reason);
};

/// Names a chest's claim, so that the server pays a claim that comes again once. A server that knows no
/// such member ignores it.
struct CalRewardsParam {
    std::string claimId;
    PW_JSON(claimId);
};

/// What a chest pays.
struct WithdrawRewardDTO {
    Decimal rewardNumber;
    PW_JSON(rewardNumber);
};

struct CommonResultDTO {
    std::string message;
    PW_JSON(message);
};

struct AppRecommendItemDTO {
    int id = 0;
    std::string app_name, app_desc, icon_url, click_url;
    PW_JSON(id, app_name, app_desc, icon_url, click_url);
};

struct AppRecommendDTO {
    std::optional<std::vector<AppRecommendItemDTO>> app_list;
    PW_JSON(app_list);
};

/// A survey that the player took.
struct PollfishItemDTO {
    std::string id;
    int64_t createTime = 0;
    int status = 0;
    Decimal reward;
    PW_JSON(id, createTime, status, reward);
};

struct PollfishListDTO {
    Decimal balance;
    std::optional<std::vector<PollfishItemDTO>> pollfishList;
    PW_JSON(balance, pollfishList);
};

struct PollfishFinishParam {
    std::string surveyId;
    int64_t createTime = 0;
    PW_JSON(surveyId, createTime);
};

struct PollfishConfirmParam {
    std::string surveysId;
    PW_JSON(surveysId);
};

struct PollfishRewardDTO {
    Decimal rewardNumber;
    PW_JSON(rewardNumber);
};

struct PollfishStatusDTO {
    bool status = false;
    PW_JSON(status);
};

}  // namespace pw
