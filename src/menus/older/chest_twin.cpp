/*
 * Shows a chest, reveals the amount of a reward and credits it in step with the opening animation.
 * OnOpen finds the nodes, starts the first clips and announces the showing; the overrides then
 * supply this chest's answers to what ChestForm reports. OnRevealed queues the opening clip, whose
 * event credits the reward and whose end schedules Hide. The reward itself lies in the shared
 * CashOutData, so it outlives the form unless OnClose clears it.
 */
#include <fmt/format.h>

#include "assets/audio/audio_manager.h"
#include "core/log.h"
#include "engine/animation/skeleton/skeleton_view.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "menus/chest/chest_form.h"
#include "state/cashout/cash_out_data.h"
#include "state/cashout/display/cash_out_texts.h"
#include "state/sdk/statistics.h"
#include "state/sdk/super_sdk.h"
#include "ui/common/toasts.h"

namespace pw {
namespace {

constexpr float kNoThanksDelay = 1.8f, kHideDelay = 0.5f;
constexpr float kMaskAlpha = 0.85f, kFadeSeconds = 0.15f;
constexpr int kNoConnectionText = 43;
constexpr std::string_view kOpenClip = "TreasureChestOpen";

CashOutData& Cash() { return CashOutData::Instance(); }

/// The cash-out module's own chest, for trying the server out. It runs on real time, is paid by an event
/// of its animation, and leads nowhere.
class OpenChestFormCtrl final : public ChestForm {
public:
    OpenChestFormCtrl()
        : ChestForm({.form = "OpenChestForm",
                     .shown = EnumName(CashOutStatEvent::show_chest),
                     .shownToNewcomer = EnumName(CashOutStatEvent::show_newplayer_chest),
                     .shownUnknown = EnumName(CashOutStatEvent::show_chest_never_got_userdata),
                     .waitForm = CashOutFormPath::NetLoading}) {}

    void OnOpen() override;
    void OnClose() override;
    void Hide();

private:
    void OnUserKnown(bool fetched) override;
    void OnUserDataFailed(Fetch fetch) override;
    void OfferAdvertisement() override;
    // A reference into the shared data, not a copy: resetting it here empties it for everyone who
    // reads CashOutData.
    std::optional<WithdrawRewardDTO>& Reward() override { return Cash().withdrawRewardDTO; }
    void OnRewardFailed() override;
    void OnRevealed(const std::string& amount) override;

    Routine OfferNoThanksSoon();
    void NoThanks();
    void OnChestEvent(std::string_view event, const Playback& playback);
    void OnChestComplete(const Playback& playback);

    Ref<SkeletonView> chestSkeletonAnim;
    Ref<Label> rewardNumText;
    Ref<Node> chestMaskObj, openBtn, nothanksBtn;
    Ref<Graphic> bgMask;
};

PW_COMPONENT(OpenChestFormCtrl);

void OpenChestFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    chestSkeletonAnim = Child<SkeletonView>("ChestAnim");
    rewardNumText = Child<Label>("RewardNum");
    bgMask = Child<Image>("BgMask");
    chestMaskObj = BindClick("ChestAnim/ChestMask", &OpenChestFormCtrl::Tap);
    openBtn = BindClick("OpenBtn", &OpenChestFormCtrl::Tap);
    nothanksBtn = BindClick("NoThanks", &OpenChestFormCtrl::NoThanks);

    chestSkeletonAnim->Queue("TreasureChestAppears");
    chestSkeletonAnim->Queue("TreasureChestLoop", true);
    // OnClose takes both handlers off with the same pairs of object and method, so a change here
    // has to be made there too.
    chestSkeletonAnim->onEvent.Add({this, &OpenChestFormCtrl::OnChestEvent});
    chestSkeletonAnim->onComplete.Add({this, &OpenChestFormCtrl::OnChestComplete});
    // Dressed now for the first sight of the form, and again in OnUserKnown when the user's data
    // may change what it shows.
    DressOpenButton(*openBtn);
    AnnounceShowing();
}

void OpenChestFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    chestSkeletonAnim->onEvent.Remove({this, &OpenChestFormCtrl::OnChestEvent});
    chestSkeletonAnim->onComplete.Remove({this, &OpenChestFormCtrl::OnChestComplete});
    // A Hide that OnChestComplete scheduled may still be waiting when the form closes in another
    // way.
    CancelCalls();
    Reward().reset();  // however the form closes, or the next chest would pay this reward again
}

void OpenChestFormCtrl::Hide() {
    GuideToCashOut();
    // Cleared for the next showing; OfferNoThanksSoon reads the first of them to tell whether this
    // chest has been opened.
    isShowedChestOpen = haveStatFormShow = isShowedAd = false;
    EventDispatcher::Dispatch(CashOutEventName::OpenChestViewHide);
    CloseSelf();
}

void OpenChestFormCtrl::OnUserKnown(bool) {
    DressOpenButton(*openBtn);
    StartRoutine(OfferNoThanksSoon());
}

// A newcomer is kept only by a chest that can be opened, and nobody is offered to leave a revealed reward.
Routine OpenChestFormCtrl::OfferNoThanksSoon() {
    co_await RealSeconds(kNoThanksDelay);
    // Tested after the wait, so a chest opened within those 1.8 seconds gets no button. A new user
    // sees it only with a full balance, others whatever their balance is.
    if (!isShowedChestOpen && (!Cash().IsNewCashoutUser() || IsBalanceFull())) nothanksBtn->SetActive(true);
}

void OpenChestFormCtrl::OnUserDataFailed(Fetch) {
    ToastManager::Instance().ShowToast(
        CashOutLanguageMgr::GetCashOutLocalizationStringById(kNoConnectionText));
    // Without the user's data the way out appears at once, with neither the delay nor the
    // newcomer's test.
    nothanksBtn->SetActive(true);
}

void OpenChestFormCtrl::OnRewardFailed() {
    // Makes the open button ready for another try, and lets everyone leave, newcomers too.
    DressOpenButton(*openBtn);
    nothanksBtn->SetActive(true);
}

void OpenChestFormCtrl::NoThanks() {
    Report(CashOutStatEvent::click_chest_nothanks, Cash().ShowChestTimes());
    Hide();
}

// Not OfferRewardedAd: this chest shows its advertisement even while they are switched off.
void OpenChestFormCtrl::OfferAdvertisement() {
    Report(CashOutStatEvent::click_chest_ad, Cash().ShowChestTimes());
    // Captures only `claim`, which is bound to the form. The count and the reports below work on
    // shared state and need nothing of the form.
    const auto closed = [claim = Action(this, [this] { ClaimReward(); })](bool fromAd, int rewardCount) {
        // The message says that the rewarded advertisement was closed.
        Log::Info(fmt::format("激励广告关闭 {} {}", fromAd, rewardCount));
        // With a count of 0 or less nothing is claimed, counted or reported as a success.
        if (rewardCount <= 0) return;
        claim();
        Cash().SetShowChestAdTimes(Cash().ShowChestAdTimes() + 1);
        Report(CashOutStatEvent::chest_ad_success, Cash().ShowChestTimes());
    };
    SuperSdk::ShowRewardAD(EnumName(CashOutAdsEntrance::reward_ad_openchest),
                           std::make_shared<RewardAdCloseListener>(closed));
}

void OpenChestFormCtrl::OnRevealed(const std::string& amount) {
    rewardNumText->SetText("+" + amount);
    chestSkeletonAnim->Queue(kOpenClip);
    // Takes away every choice, so that a revealed chest can be neither tapped again nor declined.
    for (const Ref<Node>& choice : {chestMaskObj, openBtn, nothanksBtn}) choice->SetActive(false);
    // Reward() must hold a value here. The running total grows at the reveal, while the reward is
    // credited only at the clip's event. The report sends the new total: 12.5 and a reward of 0.5
    // give 13.
    Cash().SetAddUpBonus(Cash().AddUpBonus() + static_cast<float>(Reward()->rewardNumber.ToDouble()));
    Report(CashOutStatEvent::get_chest_reward, Cash().AddUpBonus());
}

void OpenChestFormCtrl::OnChestEvent(std::string_view event, const Playback&) {
    if (event == "ShowBgMask") Tweens::Fade(bgMask, kMaskAlpha, kFadeSeconds);
    if (event == "HideBgMask") Tweens::Fade(bgMask, 0, kFadeSeconds);
    // An event that comes when the reward has been cleared pays nothing and shows no flying money.
    if (event != "AddDiamonds" || !Reward()) return;
    CreditReward();
    Child("MoneyFly")->SetActive(true);
    AudioManager::Instance().PlayTones(AudioTones::chest_opened);
}

void OpenChestFormCtrl::OnChestComplete(const Playback& playback) {
    // The handler hears of other clips as well, so the name is checked; otherwise the end of the
    // appearing clip would close the form.
    if (playback.clip == kOpenClip) CallLater(&OpenChestFormCtrl::Hide, kHideDelay);
}

}  // namespace
}  // namespace pw
