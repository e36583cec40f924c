#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

// The shop of the story server's protocol. A `pricetype` of 0 means that the platform's store sells it.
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

}  // namespace pw
