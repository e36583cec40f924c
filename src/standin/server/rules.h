#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/decimal.h"

namespace pw::standin {

/// An amount that can be withdrawn, and what it takes. Amounts are coins, a hundred to the money unit.
struct Tier {
    static constexpr int kNewcomer = 0;  // the id of the tier that is paid only once

    int id = 0;
    Decimal coins;
    int timesPerDay = 1;
    int level = 0, signInDays = 0, taskDays = 0;
};

struct RecommendedApp {
    int id = 0;
    std::string name, description;
    std::string icon;  // a drawing under art/Standin/Apps
};

/// What the stand-in server offers. The defaults let a player reach every cash-out screen.
struct ServerRules {
    std::string currency = "$";
    Decimal balanceLimit = 100'000;

    /// Enough for the newcomer tier and one unbinding.
    Decimal firstChest = 60;

    /// Later chests pay these in turn.
    std::vector<Decimal> chests = {24, 18.5_dec, 32, 15.75_dec, 45, 21, 27.25_dec, 12.5_dec, 60, 19};

    /// None asks for days of tasks: nothing in play completes one.
    std::vector<Tier> tiers = {
        {.id = Tier::kNewcomer, .coins = 50},
        {.id = 1, .coins = 100, .timesPerDay = 2},
        {.id = 2, .coins = 200, .timesPerDay = 2, .level = 5},
        {.id = 3, .coins = 300, .signInDays = 1},
        {.id = 4, .coins = 500, .level = 15, .signInDays = 3},
        {.id = 5, .coins = 1000, .level = 30, .signInDays = 7},
    };

    struct PayoutMethod {
        std::string type;
        bool needsName = false;
    };
    std::vector<PayoutMethod> methods = {{"PAYPAL"}, {"DANA"}, {"JAZZCASH", true}};

    int64_t paidAfterMillis = 60'000;

    int devicesPerAccount = 2;
    Decimal unbindPrice = 10;

    /// Accounts that other devices have filled already, so that a player can see the unbinding screens.
    std::vector<std::string> crowdedAccounts = {"shared@example.com", "000000"};

    Decimal surveyReward = 35;
    int64_t surveyReviewMillis = 10'000;

    std::vector<RecommendedApp> apps = {
        {1, "Pebble Pond", "Skip stones across a quiet pond.", "pond"},
        {2, "Kite Keeper", "Ride the wind and dodge the clouds.", "kite"},
        {3, "Tiny Orchard", "Grow fruit one tap at a time.", "orchard"},
    };
};

}  // namespace pw::standin
