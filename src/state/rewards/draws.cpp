/*
 * Draws weighted groups from a bag of numbered tickets and makes the random swaps behind a
 * shuffle. The weights are checked and then laid out as consecutive runs of tickets; a draw
 * removes a ticket from the working copy and finds its group in the full copy. An empty bag is
 * refilled at the next draw.
 */
#include "state/rewards/draws.h"

#include <algorithm>
#include <numeric>

#include "engine/base/log.h"
#include "engine/base/maths/random.h"

namespace pw {
namespace {

constexpr int kTickets = 100;
constexpr const char* kBadWeights = "所给的概率总和不是100%，不符合规则！！";

size_t RandomPosition(size_t count) { return static_cast<size_t>(Random::Int(0, static_cast<int>(count))); }

}  // namespace

ProbabilityValue::ProbabilityValue(std::vector<int> weights) : ProbabilityList(std::move(weights)) {
    Check();
    Init();
}

void ProbabilityValue::Check() {
    // The range is tested before the sum, so 150 and -50 are refused although they add up to 100.
    conform =
        std::ranges::all_of(ProbabilityList, [](int weight) { return weight >= 0 && weight <= kTickets; }) &&
        std::accumulate(ProbabilityList.begin(), ProbabilityList.end(), 0) == kTickets;
    if (!conform) EngineLog::Error(kBadWeights);
}

void ProbabilityValue::Init() {
    ProbabilityTypeSave.clear();
    int first = 1;
    for (const int weight : ProbabilityList) {
        // Refused weights come through here too; unclamped, a negative one would turn into a huge
        // vector size.
        Tickets& group = ProbabilityTypeSave.emplace_back(std::clamp(weight, 0, kTickets));
        // Weights 30, 0 and 70 give tickets 1 to 30, none, and 31 to 100.
        std::iota(group.begin(), group.end(), first);
        first += static_cast<int>(group.size());
    }
    // A weight of 0 keeps its group number, but is never drawn.
    ProbabilityType = ProbabilityTypeSave;
    std::erase(ProbabilityType, Tickets());
}

int ProbabilityValue::GetRandom() {
    if (!conform) {
        EngineLog::Error(kBadWeights);
        return -1;
    }
    if (ProbabilityType.empty()) Init();

    Tickets& group = ProbabilityType[RandomPosition(ProbabilityType.size())];
    const int ticket = group[RandomPosition(group.size())];
    std::erase(group, ticket);
    std::erase(ProbabilityType, Tickets());
    return GetGear(ticket);
}

int ProbabilityValue::GetGear(int ticket) const {
    for (size_t i = 0; i < ProbabilityTypeSave.size(); ++i) {
        const Tickets& group = ProbabilityTypeSave[i];
        // The last ticket of a group is its highest, so the first group that reaches the ticket
        // owns it. With weights 30, 0 and 70, ticket 31 passes the first two groups and gives 3.
        if (!group.empty() && group.back() >= ticket) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::vector<std::pair<size_t, size_t>> detail::RandomSwaps(size_t count) {
    std::vector<std::pair<size_t, size_t>> swaps;
    while (count >= 2 && swaps.size() < count) {
        const size_t a = RandomPosition(count);
        // The second position lies 1 to `count - 1` steps after the first, so they always differ:
        // with 5 items, position 3 and a draw of 2 give 1.
        swaps.emplace_back(a, (a + 1 + RandomPosition(count - 1)) % count);
    }
    return swaps;
}

}  // namespace pw
