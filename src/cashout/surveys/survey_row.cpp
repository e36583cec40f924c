/*
 * Draws one survey order according to its status and lets a claimable one be claimed. A tap only
 * passes the id to SurveyClaims; the row keeps its look until ChangeToClaimed turns it over in
 * place.
 */
#include "cashout/surveys/survey_row.h"

#include <fmt/format.h>

#include "cashout/common/screen_moves.h"
#include "cashout/surveys/orders/survey_claims.h"
#include "cashout/surveys/orders/survey_orders.h"
#include "engine/scene/components/fields.h"
#include "engine/text/locale/local_date.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/cashout/cash_out_keys.h"

namespace pw {

PW_COMPONENT(SurveyItemCtrl);

void SurveyItemCtrl::Describe(Fields& fields) {
    fields("surveyIconImg", surveyIconImg);
    fields("surveyIconSprites", surveyIconSprites);
    fields("timeText", timeText);
    fields("confirmBtn", confirmBtn);
    fields("redDot", redDot);
    fields("rewardValue", rewardValue);
    fields("rewardImg", rewardImg);
    fields("rewardGotSprite", rewardGotSprite);
    fields("statusObject", statusObject);
    fields("statusText", statusText);
    fields("reasonText", reasonText);
}

void SurveyItemCtrl::Init(const PollfishItemDTO& order) {
    // The row keeps its own copy, because a list reply can replace the cache while the row is on
    // show.
    pollfishItemDTO = order;
    timeText->SetText(FormatLocalDateTime(order.createTime));
    ShowIcon();

    switch (order.status) {
        case SurveyStatus::kInReview:
            statusText->SetText(TextOf(CashOutText::SurveyInReview));
            // An order in review has no reason to give yet, so that label is hidden.
            reasonText->GetNode().SetActive(false);
            break;
        case SurveyStatus::kNotQualified: ShowUnpaid(CashOutText::SurveyNotQualified); break;
        case SurveyStatus::kRejected: ShowUnpaid(CashOutText::SurveyRejected); break;
        case SurveyStatus::kClaimable:
            ShowReward();
            redDot->SetActive(true);
            // Only a claimable row binds the button and listens, so taps on rows in other states
            // claim nothing.
            BindClick(confirmBtn->GetNode(), &SurveyItemCtrl::Claim);
            Listen(CashOutEventName::ConfirmAllSurveySuccess, &SurveyItemCtrl::ChangeToClaimed);
            break;
        case SurveyStatus::kClaimed:
            ShowReward();
            ShowClaimed();
            break;
    }
}

void SurveyItemCtrl::ChangeToClaimed() {
    // A repeated call ends here, once the first has moved the status on.
    if (pollfishItemDTO.status != SurveyStatus::kClaimable) return;
    pollfishItemDTO.status = SurveyStatus::kClaimed;
    // The row's copy and the cached order are separate, so both have to change.
    SurveyOrders::MarkClaimed(pollfishItemDTO.id);
    // This has to follow the new status, from which the icon's name is built.
    ShowIcon();
    ShowClaimed();
    UndoBindings();
}

void SurveyItemCtrl::ShowIcon() {
    // Status 4 looks for "ic_survey_4"; when no sprite has the name, the present icon stays.
    const std::string name = fmt::format("ic_survey_{}", pollfishItemDTO.status);
    for (const Sprite& icon : surveyIconSprites)
        if (icon.ShortName() == name) surveyIconImg->SetSprite(icon);
}

void SurveyItemCtrl::ShowUnpaid(CashOutText reason) {
    statusText->SetText(TextOf(CashOutText::SurveyUnpaid));
    reasonText->SetText(TextOf(reason));
}

void SurveyItemCtrl::ShowReward() {
    // The reward button takes the place of the status texts.
    statusObject->SetActive(false);
    confirmBtn->GetNode().SetActive(true);
    rewardValue->SetText(pollfishItemDTO.reward.ToString());
}

void SurveyItemCtrl::ShowClaimed() {
    redDot->SetActive(false);
    rewardValue->SetStyle(LabelStyle::Ink);
    rewardValue->SetColor(Color::FromHex(0x000000));
    rewardImg->SetSprite(rewardGotSprite);
    confirmBtn->SetEnabled(false);
}

void SurveyItemCtrl::Claim() { SurveyClaims::Instance().Claim(pollfishItemDTO.id); }

}  // namespace pw
