#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"

// The pets and their yard in the story server's protocol.
namespace pw {

struct packarr {
    int id = 0, pay_type = 0, link_id = 0, shop_id = 0, count = 0;
    std::string place;
    int weight = 0;
    std::string remark;
    PW_JSON(id, pay_type, link_id, shop_id, count, place, weight, remark);
};

struct firstpetarr {
    int pid = 0, shop_id = 0;
    std::string place;
    int decorations_id = 0, food_id = 0;
    std::string create_time, plan_time;
    PW_JSON(pid, shop_id, place, decorations_id, food_id, create_time, plan_time);
};

struct firstgift {
    int id = 0, shop_id = 0, link_id = 0, count = 0, weight = 0;
    std::string place, remark;
    PW_JSON(id, shop_id, link_id, count, weight, place, remark);
};

struct usermoney {
    int love = 0, diamond = 0, otherfood = 0, usergift_status = 0;
    PW_JSON(love, diamond, otherfood, usergift_status);
};

struct adoptchange {
    int pid = 0, change_status = 0, intimacy = 0, intimacy_new = 0, story_new = 0, love = 0, diamond = 0;
    PW_JSON(pid, change_status, intimacy, intimacy_new, story_new, love, diamond);
};

struct CatRobotInfo {
    int shop_id = 0, begintime = 0, endtime = 0, utime = 0, time = 0;
    PW_JSON(shop_id, begintime, endtime, utime, time);
};

struct SceneInfo {
    std::vector<pw::packarr> packarr;
    std::vector<pw::firstpetarr> firstpetarr;
    std::optional<pw::firstgift> firstgift;
    std::optional<pw::usermoney> usermoney;
    std::vector<adoptchange> adopt_change;
    std::vector<CatRobotInfo> robot;
    PW_JSON(packarr, firstpetarr, firstgift, usermoney, adopt_change, robot);
};

struct CatServerData {
    PW_JSON();
};

struct yard_data {
    int id = 0;
    std::string yard_name;
    int diamond_qty = 0, max_pet = 0;
    std::string remark;
    PW_JSON(id, yard_name, diamond_qty, max_pet, remark);
};

struct yard_next_data {
    int id = 0;
    std::string yard_name;
    int diamond_qty = 0, space_qty = 0, pet_qty = 0;
    std::string remark;
    PW_JSON(id, yard_name, diamond_qty, space_qty, pet_qty, remark);
};

struct YardInfo {
    std::optional<pw::yard_data> yard_data;
    std::optional<pw::yard_next_data> yard_next_data;
    PW_JSON(yard_data, yard_next_data);
};

struct Getadoptpetpetarr {
    int id = 0;
    std::string pet_name, personality, appearance;
    int level = 0, intimacy = 0, headres = 0;
    std::string remark;
    int adopt_status = 0, end_time = 0, stay_time = 0, fid = 0, love = 0, diamond = 0;
    PW_JSON(id, pet_name, personality, appearance, level, intimacy, headres, remark, adopt_status, end_time,
            stay_time, fid, love, diamond);
};

struct Getadoptpet {
    int max_pet = 0, gold_pet = 0;
    std::string level_next_str;
    std::vector<Getadoptpetpetarr> petarr;
    PW_JSON(max_pet, gold_pet, level_next_str, petarr);
};

struct petarr {
    int id = 0;
    std::string pet_name, personality;
    int level = 0, diamond_qty = 0, headres = 0;
    std::string remark;
    int lockstatus = 0;
    std::string lasttime;
    int isfit = 0, nofitseason = 0;
    PW_JSON(id, pet_name, personality, level, diamond_qty, headres, remark, lockstatus, lasttime, isfit,
            nofitseason);
};

struct Getpetinfo {
    int petarr_count = 0, pages_total = 0;
    std::vector<pw::petarr> petarr;
    PW_JSON(petarr_count, pages_total, petarr);
};

struct feedback {
    int id = 0;
    std::string pet_name;
    int love_qty = 0, diamond_qty = 0;
    std::string plan_time, remark;
    int pid = 0, shop_id = 0, isprice = 0, decorations_id = 0;
    PW_JSON(id, pet_name, love_qty, diamond_qty, plan_time, remark, pid, shop_id, isprice, decorations_id);
};

struct Getpetgiftinfo {
    int feedback_count = 0, pages_total = 0;
    std::vector<pw::feedback> feedback;
    PW_JSON(feedback_count, pages_total, feedback);
};

struct shoparr {
    int id = 0;
    std::string product_name;
    int pay_type = 0, love_qty = 0, diamond_qty = 0, product_type = 0;
    std::string res, remark;
    PW_JSON(id, product_name, pay_type, love_qty, diamond_qty, product_type, res, remark);
};

struct Getpetfoodinfo {
    int shoparr_count = 0, pages_total = 0;
    std::vector<pw::shoparr> shoparr;
    PW_JSON(shoparr_count, pages_total, shoparr);
};

struct Getpetmsg {
    int ispetstory = 0;
    PW_JSON(ispetstory);
};

struct storypetarr {
    int id = 0, pid = 0;
    std::string pet_name;
    int storys_isused = 0, storys = 0, max_story = 0;
    PW_JSON(id, pid, pet_name, storys_isused, storys, max_story);
};

struct Getpetstory {
    std::vector<pw::storypetarr> storypetarr;
    PW_JSON(storypetarr);
};

struct homepetpetarr {
    int id = 0, adoptid = 0;
    std::string pet_name, personality, appearance, petlimit;
    int level = 0, diamond_qty = 0;
    std::string headres, remark;
    int dif_level = 0, isadopt = 0, isfullpet = 0, intimacy = 0, storys_isused = 0, storys = 0, max_story = 0,
        visits = 0, visit_min = 0, isfit = 0, nofitseason = 0;
    PW_JSON(id, adoptid, pet_name, personality, appearance, petlimit, level, diamond_qty, headres, remark,
            dif_level, isadopt, isfullpet, intimacy, storys_isused, storys, max_story, visits, visit_min,
            isfit, nofitseason);
};

struct Getuserhomepet {
    std::optional<homepetpetarr> petarr;
    PW_JSON(petarr);
};

struct Petadopt {
    int love = 0, diamond = 0;
    PW_JSON(love, diamond);
};

}  // namespace pw
