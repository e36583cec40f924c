#include "menus/chest/chest_form.h"

#include <utility>

#include "core/log.h"
#include "gameplay/guide/cash_out_guide.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "state/cashout/display/number_format.h"
#include "state/main_object.h"
#include "state/sdk/base_sdk.h"
#include "ui/forms/form_manager.h"

namespace pw {

void ChestForm::AnnounceShowing() {
    if (!CashOutData::Instance().EverGotUserData()) {
        RizadUdevEza::DataAPI(names_.shownUnknown);
        return FetchUserData(Fetch::AtShow);
    }
    ReportShowing();
    OnUserKnown(false);
}

void ChestForm::FetchUserData(Fetch fetch) {
    const auto fetched = [this, fetch](bool succeeded) {
        if (!IsOpen()) return;
        if (!succeeded) {
            Log::Info("获取用户数据失败");
            return OnUserDataFailed(fetch);
        }
        ReportShowing();
        OnUserKnown(true);
    };
    CashOutData::Instance().GetCashoutUserData({this, fetched});
}

void ChestForm::ReportShowing() {
    if (std::exchange(haveStatFormShow, true)) return;
    CashOutData& cash = CashOutData::Instance();
    if (cash.IsNewCashoutUser()) return RizadUdevEza::DataAPI(names_.shownToNewcomer);
    cash.SetShowChestTimes(cash.ShowChestTimes() + 1);
    RizadUdevEza::DataAPI(names_.shown, std::to_string(cash.ShowChestTimes()));
}

bool ChestForm::OpensFree() const { return isShowedAd || CashOutData::Instance().IsNewCashoutUser(); }

bool ChestForm::IsBalanceFull() {
    const CashOutData& cash = CashOutData::Instance();
    return cash.EverGotUserData() && cash.isRL();
}

void ChestForm::DressOpenButton(Node& button) const {
    const bool full = IsBalanceFull();
    const bool withAd = !full && CashOutData::Instance().EverGotUserData() && !OpensFree();
    button.Child("Full")->SetActive(full);
    button.Child("Video")->SetActive(withAd);
    button.Child("Free")->SetActive(!full && !withAd);
}

void ChestForm::GuideToCashOut() {
    const Ref<GuideCtrl> guide = GuideCtrl::Instance();
    if (guide && CashOutData::Instance().NeedGuideCashout()) guide->ShowCashOutGuide();
}

void ChestForm::Tap() {
    if (!Main::Instance().ButtonOnclickTime()) return;
    if (!CashOutData::Instance().EverGotUserData()) return FetchUserData(Fetch::AtTap);
    if (IsBalanceFull()) return;
    if (OpensFree()) return ClaimReward();
    OfferAdvertisement();
}

void ChestForm::ClaimReward() {
    if (IsOpen()) ClaimEarnedReward();
}

// A chest that closed once its opening was earned still asks for the reward, and credits it unseen.
void ChestForm::ClaimEarnedReward() {
    if (isShowedChestOpen) return;
    isShowedAd = true;
    payment_ = BalanceChange::Begin();
    if (Reward()) return Reveal();
    if (IsOpen()) OpenForm(names_.waitForm);
    CashOutHttpNet::Instance().CalRewards({this, &ChestForm::CalRewardsCallback});
}

void ChestForm::CalRewardsCallback(const std::string& reply) {
    CloseForm(names_.waitForm);
    Log::Info("CalRewardsCallback: " + reply);
    if (isShowedChestOpen) return;
    if (!IsOpen()) {
        // Not kept where the next chest would find it.
        const auto reward = ReadReply<WithdrawRewardDTO>("CalRewardsCallback", reply);
        if (reward && !std::exchange(isShowedChestOpen, true)) payment_.Credit(reward->rewardNumber);
        return Log::Info(names_.form + " is Closed");
    }
    Reward() = ReadReply<WithdrawRewardDTO>("CalRewardsCallback", reply);
    if (Reward()) return Reveal();
    Log::Info("宝箱奖励请求失败");
    OnRewardFailed();
}

void ChestForm::CreditReward() { payment_.Credit(Reward()->rewardNumber); }

void ChestForm::Reveal() {
    if (std::exchange(isShowedChestOpen, true)) return;
    if (!IsOpen()) {
        Log::Info(names_.form + " is Closed");
        return CreditReward();
    }
    CashOutData& cash = CashOutData::Instance();
    const Decimal coins = Reward()->rewardNumber;
    const bool newcomer = cash.IsNewCashoutUser();
    if (newcomer) cash.SetIsNewCashoutUser(false);
    OnRevealed(newcomer ? coins.ToString() : CashOutNumberFormatUtil::FormatBonusRewardDialog(coins));
}

}  // namespace pw
