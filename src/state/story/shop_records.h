#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "state/story/pet_records.h"

// The shop, payments and bag of the story server's protocol. A `pricetype` of 0 means that the
// platform's store sells it.
namespace pw {

struct ShopItemInfo {
    int id = 0;
    std::string price;
    int count = 0, pricetype = 0;
    std::string productName, GamePriceName, DiscountName;
    int IconID = 0;
    PW_JSON(id, price, count, pricetype, productName, GamePriceName, DiscountName, IconID);
};

struct PackageItemInfo {
    int id = 0;
    std::string price;
    int bkey_qty = 0, diamond_qty = 0, ticket_qty = 0, pricetype = 0;
    std::string productName, GamePriceName, DiscountName;
    int IconID = 0;
    PW_JSON(id, price, bkey_qty, diamond_qty, ticket_qty, pricetype, productName, GamePriceName, DiscountName,
            IconID);
};

struct ShopListCont {
    std::vector<ShopItemInfo> bkeyarr, diamondarr, ticketarr;
    std::vector<PackageItemInfo> packagearr;
    PW_JSON(bkeyarr, diamondarr, ticketarr, packagearr);
};

struct package {
    int id = 0;
    std::string price, old_price;
    int bkey_qty = 0, diamond_qty = 0, tickey_qty = 0, pricetype = 0;
    std::string productName, GamePriceName, DiscountName;
    int IconID = 0;
    std::string activity_start, activity_end;
    PW_JSON(id, price, old_price, bkey_qty, diamond_qty, tickey_qty, pricetype, productName, GamePriceName,
            DiscountName, IconID, activity_start, activity_end);
};

struct Getuserpackage {
    std::vector<pw::package> package;
    PW_JSON(package);
};

struct Getuserpaymallid {
    std::vector<int> mallarr;
    PW_JSON(mallarr);
};

struct OrderFormInfo {
    int paytype = 0;
    std::string account;
    int paycount = 0;
    std::string payment_name, recharge_no, notify_url, sign;
    PW_JSON(paytype, account, paycount, payment_name, recharge_no, notify_url, sign);
};

struct OrderFormSubmitResultInfo {
    int bkey = 0, diamond = 0, ticket = 0;
    std::string google_orderid;
    PW_JSON(bkey, diamond, ticket, google_orderid);
};

struct HwBuyResultInfo {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

struct BuyItemResult {
    int love = 0, diamond = 0, shop_id = 0;
    PW_JSON(love, diamond, shop_id);
};

struct GoodsInfo {
    int diamond = 0, love = 0;
    PW_JSON(diamond, love);
};

struct FoodBagItem {
    int id = 0, link_id = 0;
    std::string option_name;
    int count = 0, weight = 0, isUsed = 0;
    std::string remark;
    int shop_id = 0;
    PW_JSON(id, link_id, option_name, count, weight, isUsed, remark, shop_id);
};

struct DecorationBagItem {
    int id = 0, link_id = 0;
    std::string option_name;
    int isUsed = 0;
    std::string remark, place;
    int shop_id = 0;
    PW_JSON(id, link_id, option_name, isUsed, remark, place, shop_id);
};

struct BagInfo {
    std::vector<FoodBagItem> foodpack;
    std::vector<DecorationBagItem> decorationspack;
    std::vector<CatRobotInfo> robot;
    PW_JSON(foodpack, decorationspack, robot);
};

struct TicketItemInfo {
    int pid = 0;
    std::string pname;
    int price_type = 0, price_count = 0;
    PW_JSON(pid, pname, price_type, price_count);
};

struct GetUserTickInfo {
    int isfreeticket = 0, user_ticket = 0;
    PW_JSON(isfreeticket, user_ticket);
};

struct vipinfo {
    int get_bkey_qty = 0, get_diamond_qty = 0, day_bkey_qty = 0, day_diamond_qty = 0, mallid = 0;
    std::string account, original_account;
    int add_rate = 0, day = 0;
    PW_JSON(get_bkey_qty, get_diamond_qty, day_bkey_qty, day_diamond_qty, mallid, account, original_account,
            add_rate, day);
};

struct Getvipcardreceive {
    int bkey = 0, diamond = 0;
    PW_JSON(bkey, diamond);
};

}  // namespace pw
