/*
 * Pays out the player's coins in fixed tiers and keeps track of which devices have withdrawn to
 * each payout account. ListTiers shows what is on offer, Withdraw checks the tier, the player and
 * the account before it changes the ledger, and ListWithdrawals shows the history. An account
 * takes a limited number of devices; when it is full, Withdraw answers with the bound devices, and
 * UnbindDevice frees a place for a price. Bindings belong to the ledger, shared by all players,
 * while the balance and the history belong to one player.
 */
#include <algorithm>

#include "engine/base/strings.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "standin/server/operations/operations.h"

namespace pw::standin {
namespace {

constexpr int kCoinsPerUnit = 100;

// Turns coins into the text of an amount in money units: 150 coins give "1.50".
std::string Money(Decimal coins) { return (coins / kCoinsPerUnit).ToFixed(2); }

// Finds the first item whose member equals the value, and returns a pointer into the container, or
// null. The member and the value must have exactly the same type, or the template does not
// compile.
template <class Items, class Item, class Value>
auto* FindBy(Items& items, Value Item::*member, const Value& value) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.*member == value; });
    return found == items.end() ? nullptr : &*found;
}

// Counts down from the daily limit by the withdrawals of this tier made today. For the newcomer
// tier a withdrawal of any day counts, so with its limit of 1 a single one uses it up for good.
int TimesLeft(const Visit& visit, const Tier& tier) {
    int left = tier.timesPerDay;
    for (const Withdrawal& withdrawal : visit.player.withdrawals) {
        // Compares whole days, not the last 24 hours. A withdrawal stamped later than now, after a
        // clock was put back, still counts as today's.
        const bool today = withdrawal.time / kMillisPerDay >= visit.now / kMillisPerDay;
        if (withdrawal.tier == tier.id && (today || tier.id == Tier::kNewcomer)) --left;
    }
    // Rules can be edited between visits: two withdrawals under a limit lowered to 1 would give
    // -1, which the test for 0 in Obstacle would let through.
    return std::max(left, 0);
}

// Finds the account's bindings without regard to case, and starts an empty list for an account not
// seen before. An account named in crowdedAccounts is filled only while it has no entry, so
// devices unbound later stay unbound. The names there must be in lower case to match the key.
std::vector<Binding>& BindingsOf(Visit& visit, const std::string& account) {
    const std::string key = LowerCased(account);
    const auto& crowded = visit.rules.crowdedAccounts;
    if (!visit.ledger.bindings.contains(key) && std::count(crowded.begin(), crowded.end(), key))
        CrowdAccount(visit.rules, visit.ledger, account);
    return visit.ledger.bindings[key];
}

/// Why the player cannot have the tier now; null when they can.
const char* Obstacle(const Visit& visit, const Tier& tier) {
    const Player& player = visit.player;
    // The order matters, as only the first obstacle found is reported.
    if (TimesLeft(visit, tier) == 0) return "NoTimesLeft";
    if (player.balance < tier.coins) return "NoEnoughMoney";
    if (player.signIns.days < tier.signInDays || player.tasks.days < tier.taskDays ||
        player.level < tier.level)
        return "ConditionNotMet";
    return nullptr;
}

// Only describes the full account; nothing is charged or bound until the player calls UnbindDevice
// and withdraws again.
Json AskForUnbinding(const ServerRules& rules, const std::vector<Binding>& bindings) {
    Json devices = Json::Array();
    for (const Binding& binding : bindings)
        devices.Add(Json::Object({{"mobileId", binding.device},
                                  {"withdrawaledMoney", rules.currency + " " + Money(binding.withdrawn)}}));
    return Message("NeedUnbind")
        .Set("unbindConsume", rules.unbindPrice)
        .Set("maxBindNum", rules.devicesPerAccount)
        .Set("boundList", devices);
}

Json AccountsOf(const Visit& visit) {
    // Before the first withdrawal this is empty, and all methods are offered for editing.
    // Afterwards only the method used then is listed.
    const std::string& fixed = visit.player.payType;
    Json accounts = Json::Array();
    for (const auto& method : visit.rules.methods)
        if (fixed.empty() || method.type == fixed)
            accounts.Add(Json::Object({{"type", method.type}, {"isShowEdit", fixed.empty()}}));
    return accounts;
}

}  // namespace

void CrowdAccount(const ServerRules& rules, Ledger& ledger, const std::string& account) {
    constexpr int kCoinsWithdrawn = 150;
    // Drops whatever bindings the account had, the caller's own included.
    std::vector<Binding>& bindings = ledger.bindings[LowerCased(account)] = {};
    // Hashing the counter gives the same made-up device ids each time. With two devices per
    // account they have withdrawn 150 and 300 coins.
    for (int i = 1; i <= rules.devicesPerAccount; ++i)
        bindings.push_back({ToHex(Md5(std::to_string(i))).substr(0, 16), i * kCoinsWithdrawn});
}

Json ListTiers(Visit& visit) {
    Json tiers = Json::Array();
    for (const Tier& tier : visit.rules.tiers) {
        const int left = TimesLeft(visit, tier);
        // The newcomer tier vanishes once used, while other tiers stay in the list with 0 times
        // left.
        if (tier.id == Tier::kNewcomer && left == 0) continue;
        tiers.Add(Json::Object({{"bracketId", tier.id},
                                {"balance", tier.coins},
                                {"dayFrequency", tier.timesPerDay},
                                {"remanentFrequency", left},
                                {"currency", visit.rules.currency},
                                {"needSignDays", tier.signInDays},
                                {"dailyTasks", tier.taskDays},
                                {"level", tier.level}}));
    }

    // Not const, because building the reply clears unbindNotice: the player is told once.
    Player& player = visit.player;
    const Json user = Json::Object({{"balance", player.balance},
                                    {"timestamp", visit.now},
                                    {"signedToday", player.signIns.Has(visit.ServerDate())},
                                    {"signedDays", player.signIns.days},
                                    {"accounts", AccountsOf(visit)},
                                    {"unbingNotice", std::exchange(player.unbindNotice, false)}});
    return Json::Object({{"userData", user}, {"bracketList", tiers}});
}

Json Withdraw(Visit& visit) {
    const Json request = Json::Parse(visit.body);
    const Tier* tier = FindBy(visit.rules.tiers, &Tier::id, request.At("bracketId").AsInt());
    const auto* method =
        FindBy(visit.rules.methods, &ServerRules::PayoutMethod::type, TextMember(request, "payType"));
    // An unknown tier or payout method ends the request before anything is touched.
    Require(tier && method);
    const std::string account = TextMember(request, "payAccount");
    const std::string name = TextMember(request, "payName", !method->needsName);

    Player& player = visit.player;
    // The first withdrawal fixes the method and account for all later ones.
    if (!player.payType.empty() && (player.payType != method->type || player.payAccount != account))
        return Message("AccountFixed");
    // Comes before BindingsOf, which may itself add an entry to the ledger.
    if (const char* obstacle = Obstacle(visit, *tier)) return Message(obstacle);

    std::vector<Binding>& bindings = BindingsOf(visit, account);
    Binding* binding = FindBy(bindings, &Binding::device, visit.device);
    // A device already bound may go on withdrawing from a full account; only a new one is turned
    // away, such as the third where two are allowed.
    if (!binding && std::ssize(bindings) >= visit.rules.devicesPerAccount)
        return AskForUnbinding(visit.rules, bindings);
    if (!binding) binding = &bindings.emplace_back(Binding{visit.device});

    // All checks are behind us, so the changes below happen together. Obstacle has made sure that
    // the balance covers the tier.
    binding->withdrawn += tier->coins;
    player.balance -= tier->coins;
    player.withdrawals.push_back({tier->id, tier->coins, visit.now});
    player.payType = method->type;
    player.payAccount = account;
    player.payName = name;
    return Message("Success");
}

Json ListWithdrawals(Visit& visit) {
    const auto& withdrawals = visit.player.withdrawals;
    Json records = Json::Array();
    for (auto it = withdrawals.rbegin(); it != withdrawals.rend(); ++it)
        records.Add(Json::Object({{"payTime", DateTime::InZone(it->time, visit.player.timeZone).Format()},
                                  {"paymentStatus", it->status},
                                  {"currency", visit.rules.currency},
                                  {"localMoney", Money(it->coins)},
                                  {"reason", ""}}));
    return records;
}

Json UnbindDevice(Visit& visit) {
    const Json request = Json::Parse(visit.body);
    const std::string device = TextMember(request, "mobileId");
    std::vector<Binding>& bindings = BindingsOf(visit, TextMember(request, "payAccount"));
    // Checked before the price, so that asking for a device that is not bound costs nothing.
    if (!FindBy(bindings, &Binding::device, device)) return Message("Failed");
    if (visit.player.balance < visit.rules.unbindPrice) return Message("NoEnoughMoney");

    std::erase_if(bindings, [&](const Binding& binding) { return binding.device == device; });
    visit.player.balance -= visit.rules.unbindPrice;
    visit.player.unbindNotice = true;
    // Looks the device up without creating a page for it, since the made-up devices of
    // CrowdAccount are no players.
    if (const auto other = visit.ledger.players.find(device); other != visit.ledger.players.end())
        other->second.unbindNotice = true;
    return Message("Success");
}

}  // namespace pw::standin
