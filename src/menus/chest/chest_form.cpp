#include "menus/chest/chest_form.h"

#include <fmt/format.h>

#include <utility>

#include "core/log.h"
#include "gameplay/guide/cash_out_guide.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_data.h"
#include "state/cashout/display/number_format.h"
#include "state/main_object.h"
#include "state/sdk/base_sdk.h"
#include "ui/forms/form_manager.h"
#include "ui/moves/held_prizes.h"

namespace pw {
namespace {

// The server has paid already: this is the game's copy of the balance.
void CreditChestPrize(const Json& prize, PrizeId) {
    BalanceChange::Since(prize.At("serverFigure").AsDecimal()).Credit(prize.At("coins").AsDecimal());
}

const PrizeKind kChestPrize{"chest", &CreditChestPrize};

ServerAnswer ReadClaim(const HttpOutcome& outcome) {
    constexpr std::string_view kLabel = "CalRewardsCallback";
    if (outcome.kind == HttpOutcome::Kind::Answered) Log::Info(fmt::format("{}: {}", kLabel, outcome.body));
    return ReadAnswer(kLabel, outcome);
}

// Of two claims of one opening in flight, the chest's and its close's, the first answer settles and pays.
void ClaimUnseen(const Json& opening, PrizeId id) {
    // An opening that an earlier version held has neither.
    const Json* figure = opening.Find("serverFigure");
    const Json* claimId = opening.Find("claimId");
    const BalanceChange payment = figure ? BalanceChange::Since(figure->AsDecimal()) : BalanceChange::Begin();
    const auto read = [payment, id](const HttpOutcome& outcome) {
        const ServerAnswer answer = ReadClaim(outcome);
        if (!answer.answered || !SettlePrize(id)) return;
        if (const auto reward = ReadContent<WithdrawRewardDTO>("CalRewardsCallback", answer.content))
            payment.Credit(reward->rewardNumber);
    };
    CashOutHttpNet::Instance().CalRewards(read, {claimId ? claimId->AsText() : ""});
}

}  // namespace

const PrizeKind ChestForm::kEarnedOpening{"chestOpening", &ClaimUnseen, PrizeKind::Payer::Server};

// The claim and the figure that its credit starts from are kept with the opening, for a later launch.
Json ChestForm::EarnedOpening() {
    claim_ = CashOutHttpNet::NewChestClaim();
    payment_ = BalanceChange::Begin();
    return Json::Object({{"claimId", claim_.claimId}, {"serverFigure", payment_.ServerFigureAtBegin()}});
}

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

// A chest asks for its reward while it is open, with the same claim at every try. One that closed once its
// opening was earned leaves the claim to the held opening, which credits the reward unseen.
void ChestForm::ClaimEarnedReward() {
    if (isShowedChestOpen || asking_) return;
    if (!IsOpen()) {
        if (opening_) PayPrize(opening_);
        return;
    }
    isShowedAd = true;
    if (Reward()) {
        if (opening_) SettlePrize(std::exchange(opening_, 0));
        return Reveal(*Reward());
    }
    if (claim_.claimId.empty()) {
        claim_ = CashOutHttpNet::NewChestClaim();
        payment_ = BalanceChange::Begin();
    }
    OpenForm(names_.waitForm);
    // The wait form gives up before the request does, and the server pays each claim once.
    asking_ = true;
    CashOutHttpNet::Instance().CalRewards({this, &ChestForm::CalRewardsCallback}, claim_);
}

void ChestForm::CalRewardsCallback(const HttpOutcome& outcome) {
    asking_ = false;
    CloseForm(names_.waitForm);
    const ServerAnswer answer = ReadClaim(outcome);
    if (answer.answered && opening_ && !SettlePrize(std::exchange(opening_, 0))) return;
    if (isShowedChestOpen) return;
    const auto reward = ReadContent<WithdrawRewardDTO>("CalRewardsCallback", answer.content);
    if (!reward) {
        Log::Info("宝箱奖励请求失败");
        if (IsOpen()) OnRewardFailed();
        return;
    }
    if (IsOpen()) Reward() = reward;  // a closed chest's is not kept where the next would find it
    Reveal(*reward);
}

void ChestForm::CreditReward() { PayPrize(prize_); }

// The reward is the player's once the server has named it. It is held until the chest's animation shows
// it arriving, and a chest that has closed pays it at once.
void ChestForm::Reveal(const WithdrawRewardDTO& reward) {
    if (std::exchange(isShowedChestOpen, true)) return;
    prize_ = HoldPrize(
        *this, kChestPrize,
        Json::Object({{"coins", reward.rewardNumber}, {"serverFigure", payment_.ServerFigureAtBegin()}}),
        kUntilTheEnd);
    if (!IsOpen()) {
        Log::Info(names_.form + " is Closed");
        return CreditReward();
    }
    CashOutData& cash = CashOutData::Instance();
    const Decimal coins = reward.rewardNumber;
    const bool newcomer = cash.IsNewCashoutUser();
    if (newcomer) cash.SetIsNewCashoutUser(false);
    OnRevealed(newcomer ? coins.ToString() : CashOutNumberFormatUtil::FormatBonusRewardDialog(coins));
}

}  // namespace pw
