#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cashout/surveys/survey_wall.h"
#include "engine/graphics/pictures/sprite.h"
#include "state/cashout/records.h"
#include "ui/forms/base_form.h"

namespace pw {

class AccountBalanceCtrl;
class Image;
class ScrollView;
class SkeletonView;
class SurveyItemCtrl;
struct Playback;

/// The survey form: the balance, a banner that starts a survey, and the surveys taken with their rewards.
class SurveyFormCtrl final : public BaseUIForm {
public:
    using SurveyEntrance = pw::SurveyEntrance;

    void OnOpen() override;
    void OnClose() override;
    void Describe(Fields& fields) override;

    /// What the close button runs first.
    const Action& CloseCallback() const { return closeCallback_; }
    void SetCloseCallback(Action callback) { closeCallback_ = std::move(callback); }

    void SetSurveyEntrance(SurveyEntrance from) { entrance = from; }

    /// Brings the row of an order that was just claimed up to date.
    void ShowClaimed(std::string_view orderId);

private:
    void Show();
    void Leave();

    void OnList(const std::optional<std::vector<PollfishItemDTO>>& orders);
    void BuildRows();
    Ref<Node> AddRow(const PollfishItemDTO& order);
    Routine GrowNewRow(PollfishItemDTO order);

    void StartSurvey();
    void OnPollfishClose(bool isComplete, const std::string& surveyId);

    void ClaimAll();
    void SetNeedClaim(bool need);
    void FlyCoins(const Notification& event);
    void OnCoinsEvent(std::string_view name, const Playback& flight);

    std::string rowTemplate_;
    Ref<AccountBalanceCtrl> accountBalanceCtrl;
    Ref<Node> surveyBanner, closeBtn, helpBtn;
    Ref<Image> confirmAllBtn;
    Ref<Node> confirmAllRedDot;
    Sprite claimAllGreenSprite, claimAllGraySprite;
    Ref<ScrollView> scrollRect;
    Ref<SkeletonView> coinsFlyAnim;
    Ref<Node> emptyHint_;

    SurveyEntrance entrance = SurveyEntrance::survey_banner;
    int64_t surveyClickTime = 0;  // Unix seconds
    bool needClaim = false;
    std::map<int, Decimal> currentRewardValue;  // not yet credited, by the id of its animation
    std::vector<Ref<SurveyItemCtrl>> rows_;
    Action closeCallback_;
};

}  // namespace pw
