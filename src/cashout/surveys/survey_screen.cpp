/*
 * Keeps a list of survey rows in step with the orders cached in SurveyOrders, starts new surveys
 * and collects their rewards. On opening, the rows come from the cache, or from the server's list
 * when the cache is empty; a survey completed later is cached first and then grown in as a row.
 * Rows from either path go through AddRow, which turns duplicates away. Claims leave through
 * SurveyClaims, and events come back that grey the claim-all button or start a coin flight. A
 * reward is credited when its flight raises AddBonus or when the form closes, whichever is first.
 */
#include "cashout/surveys/survey_screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "cashout/common/screen_moves.h"
#include "cashout/screen/balance_panel.h"
#include "cashout/surveys/orders/survey_claims.h"
#include "cashout/surveys/orders/survey_orders.h"
#include "cashout/surveys/survey_row.h"
#include "core/log.h"
#include "engine/animation/skeleton/skeleton_view.h"
#include "engine/base/time.h"
#include "engine/content/templates.h"
#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pictures/image.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_keys.h"
#include "state/main_object.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"

namespace pw {
namespace {

// How a new row comes in.
constexpr float kNewRowDelay = 0.5f;
constexpr float kRowHeight = 168, kMakeRoomSeconds = 0.15f;
// The card grows from 0 to 102% in 0.23 s and settles at 100% in another 0.1 s. With the delay
// before it, the entrance ends about 0.83 s after GrowNewRow starts.
constexpr float kOvershoot = 1.02f, kGrowSeconds = 0.23f, kSettleSeconds = 0.1f;

// Needs nothing from the form, so the listener can still run it after the form has closed.
void SayNoSurvey() { ShowToast(CashOutText::NoSurvey); }

}  // namespace

PW_COMPONENT(SurveyFormCtrl);

void SurveyFormCtrl::Describe(Fields& fields) {
    BaseUIForm::Describe(fields);
    fields("rowTemplate", rowTemplate_);
    fields("claimAllGreenSprite", claimAllGreenSprite);
    fields("claimAllGraySprite", claimAllGraySprite);
}

void SurveyFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    accountBalanceCtrl = Child<AccountBalanceCtrl>("Bg/AccountBalance");
    confirmAllBtn = Child<Image>("Bg/SurveyOverview/ConfirmAllBtn");
    confirmAllRedDot = Child("Bg/SurveyOverview/ConfirmAllBtn/RedDot");
    scrollRect = Child<ScrollView>("Bg/SurveyOverview/ScrollView");
    emptyHint_ = Child("Bg/SurveyOverview/Empty");
    coinsFlyAnim = Child<SkeletonView>("Bg/CoinsFlyAnim");

    surveyBanner = BindClick("Bg/SurveyBanner/Banner", &SurveyFormCtrl::StartSurvey);
    closeBtn = BindClick("Bg/Top/CloseBtn", &SurveyFormCtrl::Leave);
    helpBtn = BindClick("Bg/Top/HelpBtn", [] { OpenForm(CashOutFormPath::SurveyRulesForm); });
    BindClick(confirmAllBtn->GetNode(), &SurveyFormCtrl::ClaimAll);
    Listen(CashOutEventName::ConfirmAllSurveySuccess, [this] { SetNeedClaim(false); });
    Listen(CashOutEventName::ShowFlyCoinsAnim, &SurveyFormCtrl::FlyCoins);
    coinsFlyAnim->onEvent.Add({this, &SurveyFormCtrl::OnCoinsEvent});
    // Comes last, because it uses the balance panel, the button and the hint found above.
    Show();
}

void SurveyFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Cleared before the payout below, so that a flight still playing has no way back into
    // OnCoinsEvent.
    if (coinsFlyAnim) coinsFlyAnim->onEvent.Clear();
    // The map is emptied before the first credit, so nothing that runs during the loop can find a
    // reward in it and pay it twice.
    for (const auto& [flight, reward] : std::exchange(currentRewardValue, {}))
        SurveyClaims::Instance().Credit(reward);
}

void SurveyFormCtrl::Show() {
    accountBalanceCtrl->Init();
    // An empty cache may mean that no list has come yet or that there are no surveys; both cases
    // ask the server.
    if (SurveyOrders::All().empty())
        CashOutHttpNet::Instance().GetPollfishList({this, &SurveyFormCtrl::OnList});
    else
        BuildRows();
}

void SurveyFormCtrl::Leave() {
    if (closeCallback_) closeCallback_();
    CloseSelf();
}

void SurveyFormCtrl::OnList(const std::optional<std::vector<PollfishItemDTO>>& orders) {
    if (!IsOpen()) return Log::Info("SurveyForm is Closed");
    // The reply only signals success here. BuildRows reads SurveyOrders, so the list has to be
    // stored there before this runs; without a list the form stays as it is.
    if (orders) BuildRows();
}

void SurveyFormCtrl::BuildRows() {
    for (const PollfishItemDTO& order : SurveyOrders::All()) AddRow(order);
    SetNeedClaim(!SurveyOrders::ClaimableIds().empty());
}

/// None for an order that has its row: a late list may hold a survey that was finished meanwhile.
Ref<Node> SurveyFormCtrl::AddRow(const PollfishItemDTO& order) {
    // Id and time must both match, so one survey id with two different times gets two rows.
    const auto showsOrder = [&](const Ref<SurveyItemCtrl>& row) {
        return row->Order().createTime == order.createTime && row->Order().id == order.id;
    };
    if (std::ranges::any_of(rows_, showsOrder)) return nullptr;

    const Ref<Node> row = Templates::Instantiate(rowTemplate_, scrollRect->Content());
    rows_.emplace_back(row->Get<SurveyItemCtrl>())->Init(order);
    confirmAllBtn->GetNode().SetActive(true);
    emptyHint_->SetActive(false);
    return row;
}

// Takes the order by value: the coroutine keeps its own copy through the wait, when the caller's
// local is already gone.
Routine SurveyFormCtrl::GrowNewRow(PollfishItemDTO order) {
    co_await Seconds(kNewRowDelay);
    const Ref<Node> row = AddRow(order);
    // A list that arrived during the delay has already built this row, so there is nothing to
    // animate.
    if (!row) co_return;
    row->SetSiblingIndex(0);
    // A sole row has none below it to push down, so it takes its full height at once.
    if (rows_.size() > 1) {
        SetHeight(*row, 0);
        Tweens::Resize(row, Axis::Y, kRowHeight, kMakeRoomSeconds);
    }
    // Scaling the child leaves the row's own height to the resize above, so both can run together.
    const Ref<Node> card = row->Child("Bg");
    card->SetLocalScale(0);
    Sequence(card)
        .Append(Tweens::Scale(card, kOvershoot, kGrowSeconds))
        .Append(Tweens::Scale(card, 1.f, kSettleSeconds));
}

void SurveyFormCtrl::StartSurvey() {
    if (!Main::Instance().ButtonOnclickTime()) return;
    surveyClickTime = WallClock::UnixMillis() / 1000;
    const PollfishCloseListener::CloseHandler onClose{this, &SurveyFormCtrl::OnPollfishClose};
    PollfishUtils::ShowPollfish(EnumName(entrance),
                                std::make_shared<PollfishCloseListener>(onClose, SayNoSurvey), true);
}

void SurveyFormCtrl::OnPollfishClose(bool isComplete, const std::string& surveyId) {
    Log::Info(fmt::format("OnPollfishClose isComplete:{} surveyId:{}", isComplete, surveyId));
    if (!isComplete) return;

    const int64_t now = WallClock::UnixMillis();
    // Both times are cut to whole seconds: a click at 1,000,900 ms and a close at 1,061,200 ms
    // report 1061 - 1000 = 61.
    Report(CashOutStatEvent::pollfish_complete, now / 1000 - surveyClickTime);
    // One clock reading serves the upload and the cached order, so both carry the same time for
    // AddRow to compare.
    EventDispatcher::Dispatch(CashOutEventName::UploadSurveyOrder, PollfishFinishParam{surveyId, now});

    // Cached at once, because the form may be gone before the row appears.
    const PollfishItemDTO order{.id = surveyId, .createTime = now, .status = SurveyStatus::kInReview};
    SurveyOrders::AddAtTop(order);
    if (IsOpen()) StartRoutine(GrowNewRow(order));
}

void SurveyFormCtrl::ClaimAll() {
    // The grey button still takes clicks; this flag is what stops them.
    if (!needClaim) return;
    std::string surveysId;
    for (const std::string& id : SurveyOrders::ClaimableIds()) surveysId += id + ",";
    // The event alone is enough here: the listener set in OnOpen greys the button, and no request
    // goes out.
    if (surveysId.empty())  // a list that came after the rows were built has them as claimed
        EventDispatcher::Dispatch(CashOutEventName::ConfirmAllSurveySuccess);
    else
        SurveyClaims::Instance().Claim(surveysId);
}

void SurveyFormCtrl::ShowClaimed(std::string_view orderId) {
    // Goes through all rows, since several may share an id; those that are not claimable ignore
    // the call.
    for (const Ref<SurveyItemCtrl>& row : rows_)
        if (row->Order().id == orderId) row->ChangeToClaimed();
}

void SurveyFormCtrl::SetNeedClaim(bool need) {
    needClaim = need;
    confirmAllBtn->SetSprite(need ? claimAllGreenSprite : claimAllGraySprite);
    confirmAllRedDot->SetActive(need);
}

void SurveyFormCtrl::FlyCoins(const Notification& event) {
    // Keyed by flight, so several rewards can wait at once and each is paid by its own animation.
    currentRewardValue[coinsFlyAnim->Queue("Fly(Small)")] = event.As<Decimal>();
}

void SurveyFormCtrl::OnCoinsEvent(std::string_view name, const Playback& flight) {
    if (name != "AddBonus") return;
    // Taking the entry out as it is read means that a repeated AddBonus, or OnClose, finds nothing
    // left to pay.
    if (const auto reward = currentRewardValue.extract(flight.id))
        SurveyClaims::Instance().Credit(reward.mapped());
}

}  // namespace pw
