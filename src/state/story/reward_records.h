#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"

// The rewards, tasks and invitations of the story server's protocols.
namespace pw {

struct DayLoginInfo {
    int bKey = 0, diamond = 0, rewardType = 0, rewardAmount = 0;
    PW_JSON(bKey, diamond, rewardType, rewardAmount);
};

struct AddKeyInfo {
    int Key = 0, AddKeyTime = 0;
    PW_JSON(Key, AddKeyTime);
};

struct FreeKeyInfo {
    int bKey = 0, diamond = 0;
    PW_JSON(bKey, diamond);
};

struct FreeKeyApply {
    std::string end_time;
    PW_JSON(end_time);
};

struct ShareAwardInfo {
    int bkey = 0, diamond = 0, ticket = 0;
    PW_JSON(bkey, diamond, ticket);
};

struct LuckyDrawInfo {
    int option = 0, price_type = 0, price_count = 0, bkey = 0, diamond = 0, ticket = 0;
    PW_JSON(option, price_type, price_count, bkey, diamond, ticket);
};

struct GetAdsRewardResultInfo {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

struct HiddenEggInfo {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

struct NewUserEggState {
    int is_end = 0;
    PW_JSON(is_end);
};

struct NewUserEggInfo {
    int diamond = 0, bkey = 0, add = 0, is_end = 0;
    PW_JSON(diamond, bkey, add, is_end);
};

struct OldUserRewardInfo {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

struct taskarr {
    int id = 0;
    std::string task_name;
    int bkey_qty = 0, diamond_qty = 0, star_qty = 0;
    std::string remark;
    int gold = 0, finished_times = 0, task_status = 0;
    PW_JSON(id, task_name, bkey_qty, diamond_qty, star_qty, remark, gold, finished_times, task_status);
};

struct Getusertask {
    int box_status = 0;
    std::vector<pw::taskarr> taskarr;
    std::string userstar;
    std::vector<int> boxarr, open_boxarr;
    PW_JSON(box_status, taskarr, userstar, boxarr, open_boxarr);
};

struct Achievetaskprice {
    int bkey = 0, diamond = 0, ticket = 0;
    PW_JSON(bkey, diamond, ticket);
};

struct Achieveallmsgprice {
    int bkey = 0, diamond = 0, ticket = 0;
    PW_JSON(bkey, diamond, ticket);
};

struct boxarr {
    int box_id = 0, star_count = 0, bkey_qty = 0, diamond_qty = 0;
    PW_JSON(box_id, star_count, bkey_qty, diamond_qty);
};

struct Getboxlist {
    std::vector<pw::boxarr> boxarr;
    PW_JSON(boxarr);
};

struct InviteUserInfo {
    std::string codes;
    int exchange_invite = 0, newuser_invite = 0;
    PW_JSON(codes, exchange_invite, newuser_invite);
};

struct InviteItemInfo {
    int invite_id = 0, type = 0, rewarddiamonds = 0, rewardkey = 0, rewardweek = 0, param = 0, icon = 0,
        is_receive = 0;
    std::string taskddescribe;
    int sort = 0;
    PW_JSON(invite_id, type, rewarddiamonds, rewardkey, rewardweek, param, icon, is_receive, taskddescribe,
            sort);
};

struct InviteListInfo {
    std::optional<InviteUserInfo> user_info;
    std::vector<InviteItemInfo> inviteList;
    PW_JSON(user_info, inviteList);
};

struct ReceiveInviteResult {
    int bkey = 0, diamond = 0, bookid = 0;
    PW_JSON(bkey, diamond, bookid);
};

}  // namespace pw
