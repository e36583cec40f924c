/*
 * Carries out a player's requests on the ledger. FindOperation looks up the exact path in
 * kOperations, and the function found reads the visit's body, changes the player and gives the
 * content of the reply. CatchUp moves withdrawals and surveys on by the visit's time. Texts from a
 * request go through TextMember, which throws a Rejection for one that is too long or wrongly
 * empty.
 */
#include "standin/server/operations/operations.h"

#include <fmt/format.h>

#include <algorithm>

namespace pw::standin {
namespace {

constexpr size_t kLongestText = 256;

Json UserData(Visit& visit) {
    const Json request = Json::Parse(visit.body);
    Player& player = visit.player;
    // The kept level never falls here: with 12 on record, a request that says 9 leaves 12.
    player.level = std::max(player.level, request.At("userLevel").AsInt());
    // An unknown zone is passed over and the former one stays. This comes before the reply is
    // built, because PlayerDate below depends on the zone.
    if (const std::string zone = TextMember(request, "timeZone", true); TimeZone::IsKnown(zone))
        player.timeZone = zone;

    return Json::Object({{"balance", player.balance},
                         {"currency", visit.rules.currency},
                         {"newUser", player.chests == 0},
                         {"timeZone", player.timeZone},
                         {"payType", player.payType},
                         {"payAccount", player.payAccount},
                         {"payName", player.payName},
                         {"rl", visit.rules.balanceLimit},
                         {"successWithdrawal", !player.withdrawals.empty()},
                         {"dailyTasksCompletedToday", player.tasks.Has(visit.PlayerDate())},
                         {"dailyTasksCompletedDays", player.tasks.days}});
}

/// A claim comes again only from the launches that follow a lost answer, long before this many others.
constexpr size_t kChestClaimsKept = 1000;

/// A claim without an id, as from an earlier version of the game, is paid each time it comes.
std::string ClaimIdOf(const Visit& visit) {
    // An empty text is not valid JSON, so a request without a body must not reach the parser.
    return visit.body.empty() ? "" : TextMember(Json::Parse(visit.body), "claimId", true);
}

Json OpenChest(Visit& visit) {
    Player& player = visit.player;
    const ServerRules& rules = visit.rules;
    const std::string claimId = ClaimIdOf(visit);
    auto& claims = player.chestClaims;
    const auto paid = std::ranges::find(claims, claimId, &ChestClaim::id);
    // A repeated claim is answered with the reward recorded the first time, and neither the
    // balance nor the chest count moves.
    if (!claimId.empty() && paid != claims.end()) return Json::Object({{"rewardNumber", paid->reward}});

    // After the first chest the rewards go round the list, which must not be empty: with 3
    // entries, the fifth chest finds chests at 4 and takes (4 - 1) % 3 = 0, the first entry again.
    Decimal reward =
        player.chests == 0 ? rules.firstChest : rules.chests[(player.chests - 1) % rules.chests.size()];
    // At the limit a chest pays 0 but still counts, and its claim is recorded. Just below the
    // limit the full reward is paid, so the balance can end above it.
    if (player.balance >= rules.balanceLimit) reward = 0;
    ++player.chests;
    player.balance += reward;
    if (!claimId.empty()) {
        // The newest claim goes to the front, so pop_back drops the oldest. The insertion
        // invalidates the iterator paid, which must not be used after this.
        claims.insert(claims.begin(), {claimId, reward});
        if (claims.size() > kChestClaimsKept) claims.pop_back();
    }
    return Json::Object({{"rewardNumber", reward}});
}

Json SignIn(Visit& visit) {
    // Goes by the UTC date, unlike the daily tasks, which go by the date in the player's zone.
    return visit.player.signIns.Mark(visit.ServerDate()) ? "Success" : "AlreadySigned";
}

/// The client repeats this until it hears of success, so a repeat succeeds too.
Json CompleteTasks(Visit& visit) {
    visit.player.tasks.Mark(visit.PlayerDate());
    return Message("Success");
}

Json RecommendApps(Visit& visit) {
    Json apps = Json::Array();
    for (const RecommendedApp& app : visit.rules.apps)
        apps.Add(Json::Object({{"id", app.id},
                               {"app_name", app.name},
                               {"app_desc", app.description},
                               {"icon_url", fmt::format("{}/icons/{}.png", visit.serverUrl, app.icon)},
                               {"click_url", visit.serverUrl + "/apps"}}));
    return Json::Object({{"app_list", apps}});
}

// An operation can be reached only through its entry here.
constexpr std::pair<std::string_view, Operation> kOperations[] = {
    {"/withdrawal/userData", UserData},
    {"/withdrawal/bracket", ListTiers},
    {"/withdrawal/signin", SignIn},
    {"/withdrawal/pay/v2", Withdraw},
    {"/withdrawal/paydetail", ListWithdrawals},
    {"/withdrawal/calRewards", OpenChest},
    {"/withdrawal/unbindDevice", UnbindDevice},
    {"/withdrawal/appRecommend", RecommendApps},
    {"/withdrawal/pollfish/getPollfishList", ListSurveys},
    {"/withdrawal/pollfish/finishPollfish", FinishSurvey},
    {"/withdrawal/pollfish/confirmReward", ClaimSurveys},
    {"/withdrawal/pollfish/getPollfishStatus", SurveyStatus},
    {"/withdrawal/dailyTasks", CompleteTasks},
    {"/rest/v2/user_reward_record", RecordRewards},
};

}  // namespace

Operation FindOperation(std::string_view path) {
    for (const auto& [candidate, operation] : kOperations)
        if (candidate == path) return operation;
    return nullptr;
}

void CatchUp(Visit& visit) {
    // Only applied withdrawals move on; paid and failed ones keep their status.
    for (Withdrawal& withdrawal : visit.player.withdrawals)
        if (withdrawal.status == Withdrawal::kApplied &&
            visit.now >= withdrawal.time + visit.rules.paidAfterMillis)
            withdrawal.status = Withdrawal::kPaid;

    for (SurveyOrder& survey : visit.player.surveys) {
        if (survey.status != SurveyOrder::kInReview ||
            visit.now < survey.received + visit.rules.surveyReviewMillis)
            continue;
        // The reward is fixed at this moment. As the survey is no longer in review, later visits
        // skip it and a changed rule does not alter its reward.
        survey.status = SurveyOrder::kClaimable;
        survey.reward = visit.rules.surveyReward;
    }
}

std::string TextMember(const Json& request, std::string_view name, bool mayBeEmpty) {
    const std::string text = mayBeEmpty && !request.Find(name) ? "" : request.At(name).AsText();
    // The size counts bytes, so text outside ASCII reaches the limit with fewer characters.
    // Exactly 256 still passes.
    Require(text.size() <= kLongestText && (mayBeEmpty || !text.empty()));
    return text;
}

Json Message(std::string_view message) { return Json::Object({{"message", message}}); }

}  // namespace pw::standin
