/*
 * Shows what the selected tier asks for and how far the player has come. The panel passes each row
 * its requirement, and the row takes the progress from CashOutData and the current offer. Signing
 * in runs through a reward ad, then a server request, then the stored offer, after which the row
 * redraws itself. The other conditions send the player back to the game.
 */
#include "cashout/screen/tier_conditions.h"

#include "cashout/common/offer.h"
#include "cashout/common/screen_moves.h"
#include "cashout/screen/tier_grid.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "state/sdk/sdk_names.h"
#include "state/sdk/super_sdk.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

constexpr int kEmptyHeight = 40, kRowHeight = 85;
constexpr Vec2 kFirstPointer{105, -10}, kPointerStep{240, 0};

struct Progress {
    int have;
    // Stops the button for today even when the requirement is not yet met.
    bool doneToday;
    CashOutText text, button;
};

Progress ProgressOf(Condition condition) {
    const CashOutData& data = CashOutData::Instance();
    const UserWithdrawData& user = CurrentOffer().userData;
    if (condition == Condition::SignInDays)
        return {user.signedDays, user.signedToday, CashOutText::SignInProgress, CashOutText::SignIn};
    if (condition == Condition::DailyTasks)
        return {data.DailyTasksCompletedDays(), data.DailyTasksCompletedToday(), CashOutText::TaskProgress,
                CashOutText::Go};
    // A level has no daily limit, so doneToday stays false and only reaching the level counts as
    // met.
    return {data.PassLevel(), false, CashOutText::LevelProgress, CashOutText::Go};
}

void CountSignIn() {
    auto& offer = CashOutData::Instance().withdrawDetailDTO;
    // An offer fetched while the request was under way may have counted the day already.
    if (offer && !std::exchange(offer->userData.signedToday, true)) ++offer->userData.signedDays;
}

}  // namespace

PW_COMPONENT(ConditionItemCtrl);
PW_COMPONENT(ItemDetailCtrl);

void ConditionItemCtrl::Describe(Fields& fields) {
    fields("condition", condition);
    fields("conditionText", conditionText);
    fields("goBtn", goBtn);
    fields("goText", goText);
}

void ConditionItemCtrl::OnStart() { BindClick(goBtn, &ConditionItemCtrl::OnGoBtnClick); }

void ConditionItemCtrl::UpdateContent(int required) {
    conditionNum = required;
    // A row is hidden at 0 and shown again when another tier needs it, since the same rows serve
    // all tiers.
    GetNode().SetActive(conditionNum != 0);
    if (conditionNum == 0) return;

    const Progress progress = ProgressOf(condition);
    // With 3 of 7 days and today's sign-in done, the button goes inactive, but the tick below
    // stays off because it asks for all 7.
    isArchievedCondition = progress.have >= conditionNum || progress.doneToday;
    conditionText->SetText(TextOf(progress.text, progress.have, conditionNum));
    goText->SetText(TextOf(progress.button));
    Child("Tick")->SetActive(progress.have >= conditionNum);
    if (condition == Condition::Level)
        goBtn->SetActive(!isArchievedCondition);
    else
        ShowWithdrawSprite(*goBtn->Get<Image>(),
                           isArchievedCondition ? "btn_bracket_inactive" : "btn_bracket_active");
}

void ConditionItemCtrl::OnGoBtnClick() {
    if (isArchievedCondition) return;
    if (condition != Condition::SignInDays) return CloseForm(CashOutFormPath::NewCashOutForm);
    // The flag holds from the tap until the ad closes without a reward or the server replies, so
    // further taps cannot start a second ad or request.
    if (std::exchange(signingIn_, true)) return;

    const Callback<void(bool, int)> closed{this, &ConditionItemCtrl::OnAdClosed};
    SuperSdk::ShowRewardAD(EnumName(CashOutAdsEntrance::reward_ad_signin),
                           std::make_shared<RewardAdCloseListener>(closed), /*isFromPortal=*/true);
}

void ConditionItemCtrl::OnAdClosed(bool /*fromAd*/, int rewardCount) {
    // Without a reward nothing is sent, and the button works again.
    signingIn_ = rewardCount > 0;
    if (!signingIn_) return;
    OpenForm(CashOutFormPath::NetLoading);
    CashOutHttpNet::Instance().UserSignIn({this, &ConditionItemCtrl::OnSignedIn});
}

void ConditionItemCtrl::OnSignedIn(bool accepted) {
    CloseForm(CashOutFormPath::NetLoading);
    signingIn_ = false;
    if (!accepted) return ShowToast(CashOutText::NetworkError);
    // The day is counted in the shared offer even if this row is gone by now, so that a row built
    // later from that offer shows it.
    CountSignIn();
    if (Exists()) UpdateContent(conditionNum);
}

void ItemDetailCtrl::Describe(Fields& fields) {
    fields("bg", Bg);
    fields("sanjiao", sanjiao);
    fields("signInItem", signInItem);
    fields("dailyTasksItem", dailyTasksItem);
    fields("levelItem", levelItem);
}

int ItemDetailCtrl::UpdateContent(int index) {
    const Bracket* offered = OfferedTier(index);
    // If the offer has no tier at this index, a default Bracket stands in for it.
    const Bracket bracket = offered ? *offered : Bracket{};
    const auto column = static_cast<float>(index % DangWeiRectCtrl::kColumns);
    // The pointer moves 240 for each column, so column 1 puts it at x = 345.
    sanjiao->Rect().SetAnchoredPosition(kFirstPointer + column * kPointerStep);
    signInItem->UpdateContent(bracket.needSignDays);
    dailyTasksItem->UpdateContent(bracket.dailyTasks);
    levelItem->UpdateContent(bracket.level);

    // Must count the same requirements that the rows above use to show themselves. Two conditions
    // give 40 + 2 * 85 = 210; none hides the card but still takes 40.
    const int rows = (bracket.needSignDays != 0) + (bracket.dailyTasks != 0) + (bracket.level != 0);
    Bg->SetActive(rows > 0);
    sanjiao->SetActive(rows > 0);
    const int detailHeight = kEmptyHeight + rows * kRowHeight;
    SetHeight(GetNode(), static_cast<float>(detailHeight));
    return detailHeight;
}

}  // namespace pw
