/*
 * Keeps a player's surveys from their report to their payment. FinishSurvey appends an order,
 * ListSurveys and SurveyStatus show what is there, and ClaimSurveys turns claimable orders into
 * claimed ones and pays their rewards into the balance. The order's status alone decides what a
 * claim does with it.
 */
#include <algorithm>

#include "engine/base/strings.h"
#include "standin/server/operations/operations.h"

namespace pw::standin {
namespace {

// Points into the player's own list, so that a status set through it stays with the player; null
// for an unknown id.
SurveyOrder* FindSurvey(Player& player, std::string_view id) {
    for (SurveyOrder& survey : player.surveys)
        if (survey.id == id) return &survey;
    return nullptr;
}

}  // namespace

Json ListSurveys(Visit& visit) {
    const auto& surveys = visit.player.surveys;
    Json list = Json::Array();
    // New orders go to the back, so walking backwards lists the latest first.
    for (auto it = surveys.rbegin(); it != surveys.rend(); ++it)
        list.Add(Json::Object({{"id", it->id},
                               {"createTime", it->createTime},
                               {"status", it->status},
                               {"reward", it->reward}}));
    return Json::Object({{"balance", visit.player.balance}, {"pollfishList", list}});
}

Json FinishSurvey(Visit& visit) {
    const Json request = Json::Parse(visit.body);
    const SurveyOrder order{TextMember(request, "surveyId"), request.At("createTime").AsInt64(), visit.now};
    Require(order.id.find(',') == std::string::npos);  // it could never be claimed
    // A second report of an id keeps the first order with its status, and still answers Success.
    if (!FindSurvey(visit.player, order.id)) visit.player.surveys.push_back(order);
    return Message("Success");
}

Json ClaimSurveys(Visit& visit) {
    const Json request = Json::Parse(visit.body);
    std::vector<std::string_view> ids = Split(request.At("surveysId").AsText(), ',');
    // Stray commas are harmless, as in "a,,b", but a list of nothing else is refused.
    std::erase(ids, "");
    Require(!ids.empty());

    Decimal reward;
    for (const std::string_view id : ids) {
        SurveyOrder* survey = FindSurvey(visit.player, id);
        Require(survey, Code::NotFound);
        // Skipping a claimed order makes a repeated claim pay nothing: "a,a" pays for a once, and
        // asking again answers 0.
        if (survey->status == SurveyOrder::kClaimed) continue;
        Require(survey->status == SurveyOrder::kClaimable);
        survey->status = SurveyOrder::kClaimed;
        reward += survey->reward;
    }
    visit.player.balance += reward;
    return Json::Object({{"rewardNumber", reward}});
}

Json SurveyStatus(Visit& visit) {
    const auto& surveys = visit.player.surveys;
    const auto claimable = [](const SurveyOrder& survey) { return survey.status == SurveyOrder::kClaimable; };
    return Json::Object({{"status", std::any_of(surveys.begin(), surveys.end(), claimable)}});
}

}  // namespace pw::standin
