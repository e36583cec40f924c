/*
 * Adds a batch of rewards to the player's running totals and pays for each request id once.
 * RecordRewards reads a record's id and doubling first, and its amounts only when the id is new;
 * Add then puts them into the totals member by member. The reply carries the new totals, the ids
 * taken and the gold that this call added.
 */
#include <algorithm>

#include "standin/server/operations/operations.h"

namespace pw::standin {
namespace {

constexpr int kLargestReward = 1'000'000;

struct RecordHead {
    int requestId = 0;
    bool needDouble = false;
    PW_JSON(requestId, needDouble);
};

template <class Amount>
void Add(Amount& total, Amount reward, int times) {
    // The limit holds before doubling: a reward of 1'000'000 with needDouble adds 2'000'000.
    Require(reward >= 0 && reward <= kLargestReward);
    total += reward * times;
}

void Add(RewardTotals& totals, const RewardTotals& reward, int times) {
    for (const auto member : {&RewardTotals::bonus, &RewardTotals::redPacketMoney})
        Add(totals.*member, reward.*member, times);
    for (const auto member : {&RewardTotals::goldCoin, &RewardTotals::points, &RewardTotals::phoneFragment,
                              &RewardTotals::giftFragment})
        Add(totals.*member, reward.*member, times);
}

}  // namespace

Json RecordRewards(Visit& visit) {
    Player& player = visit.player;
    const int64_t goldBefore = player.rewards.goldCoin;
    const Json records = Json::Parse(visit.body);

    Json accepted = Json::Array();
    for (const Json& record : records.Items()) {
        const auto head = FromJson<RecordHead>(record);
        Require(head.requestId > 0);
        // A repeated id is listed as accepted too, but adds nothing: ids 7 and 7 give a list with
        // both and one reward.
        accepted.Add(head.requestId);
        if (std::count(player.rewardRequests.begin(), player.rewardRequests.end(), head.requestId)) continue;
        player.rewardRequests.push_back(head.requestId);
        Add(player.rewards, FromJson<RewardTotals>(record), head.needDouble ? 2 : 1);
    }
    return ToJson(player.rewards)
        .Set("succRequestIdList", accepted)
        .Set("addGoldCoin", player.rewards.goldCoin - goldBefore);
}

}  // namespace pw::standin
