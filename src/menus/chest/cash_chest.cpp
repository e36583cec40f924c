/*
 * Runs one cash chest from its delayed appearance to its close, filling in the steps that
 * ChestForm leaves open. A tap leads through the base class, with or without an advertisement, to
 * OnRevealed, which plays the opening animation. Events of that animation then launch the
 * banknotes; the first to arrive credits the reward and the last closes the form. The buttons
 * depend on three flags, so each change to one of them is followed by ShowChoices.
 */
#include "menus/chest/cash_chest.h"

#include "assets/audio/audio_manager.h"
#include "engine/animation/skeleton/skeleton_view.h"
#include "engine/base/maths/random.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "state/cashout/cash_out_data.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"
#include "ui/common/toasts.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/advertisements.h"

namespace pw {
namespace {

constexpr float kLevelEndDelay = 1, kUsualDelay = 0.2f;
constexpr float kSkipDelay = 2, kSkipDelayAfterFetch = 0.2f;
constexpr float kFadeSeconds = 0.16f;
constexpr float kClaimDelay = 0.1f;
constexpr int kNoConnectionText = 160;

constexpr int kBanknotes = 10;
constexpr Vec2 kFlightStart{0, 330};
constexpr int kScatter = 140;
constexpr const char* kFlightId = "MoneyFly";

void ReportWithCount(APIstatEvent event) { Report(event, CashOutData::Instance().ShowChestTimes()); }

}  // namespace

PW_COMPONENT(NewSupplyBoxFormCtrl);

NewSupplyBoxFormCtrl::NewSupplyBoxFormCtrl()
    : ChestForm({.form = "NewSupplyBoxForm",
                 .shown = EnumName(APIstatEvent::show_cashChest),
                 .shownToNewcomer = EnumName(APIstatEvent::newplayer_cashChest),
                 .shownUnknown = EnumName(APIstatEvent::show_cashChest_never_got_userdata),
                 .waitForm = UIFormName::NetLoading}) {}

void NewSupplyBoxFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    maskGroup = Child<CanvasGroup>("Mask");
    boxSkeletonGraphic = Child<SkeletonView>("Mask/BoxSkeletonGraphic");
    rewardNumText = Child<Label>("Mask/NumberText");
    moneyParEffect = Child("Mask/MoneyFly");
    endPosGo = Child("FlyEndPos");
    flyItem = Child("FlyItem");
    skipBtn = BindClick("Mask/SkipText", &NewSupplyBoxFormCtrl::Skip);
    boxMask = BindClick("Mask/BoxMask", &NewSupplyBoxFormCtrl::Tap);
    openBtn = BindClick("Mask/OpenBtn", &NewSupplyBoxFormCtrl::Tap);
}

void NewSupplyBoxFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Notes still in the air are stopped and never arrive. If none had arrived yet, the reward is
    // still held as a prize, and the close pays it in place of CreditReward.
    Tweens::KillNamed(kFlightId);
    CancelCalls();
    if (closeCallback) closeCallback();
}

void NewSupplyBoxFormCtrl::Init(bool finishesLevel, Action onClose) {
    // This has to be set before AnnounceShowing, which can call OnUserKnown at once, and that
    // reads the flag through AppearDelay.
    isLevelFinish = finishesLevel;
    closeCallback = std::move(onClose);
    Child("Mask/Title")->SetActive(!isLevelFinish);
    Child("Mask/FinishTitle")->SetActive(isLevelFinish);
    AnnounceShowing();
    maskGroup->SetAlpha(0);
    CallLater(&NewSupplyBoxFormCtrl::Appear, AppearDelay());
}

float NewSupplyBoxFormCtrl::AppearDelay() const { return isLevelFinish ? kLevelEndDelay : kUsualDelay; }

void NewSupplyBoxFormCtrl::Appear() {
    // Set ahead of ShowChoices below, which keeps every button hidden until then, even if the
    // user's data came in earlier.
    appeared_ = true;
    Tweens::Fade(maskGroup, 1, kFadeSeconds);
    boxSkeletonGraphic->Play("TreasureChestAppears");
    boxSkeletonGraphic->Queue("TreasureChestLoop", true);
    boxSkeletonGraphic->onEvent.Add(
        {this, [this](std::string_view event, const Playback&) { OnChestEvent(event); }});
    rewardNumText->GetNode().SetActive(true);
    ShowChoices();
}

// Nothing can be tapped before it can be seen, and a skip after the reveal would lose the reward.
void NewSupplyBoxFormCtrl::ShowChoices() {
    boxMask->SetActive(appeared_);
    openBtn->SetActive(appeared_);
    skipBtn->SetActive(appeared_ && maySkip_ && !isShowedChestOpen);
    // The look depends on the user's data and on whether an advertisement was watched, so it is
    // worked out again at each call until the reveal.
    if (!isShowedChestOpen) DressOpenButton(*openBtn);
}

bool NewSupplyBoxFormCtrl::OpensFree() const {
    // With the flag off, a tap goes straight to the claim. With it on, the base rule decides: free
    // for a newcomer or for an opening already earned.
    return !*PlayerDataManger::useSuperSdk || ChestForm::OpensFree();
}

void NewSupplyBoxFormCtrl::OnUserKnown(bool fetched) {
    // Without a fetch both delays run from Init, so the skip is considered two seconds after the
    // chest appears: at 3 s when a level ends, at 2.2 s otherwise. After a fetch the player has
    // waited already, and 0.2 s is enough.
    CallLater(&NewSupplyBoxFormCtrl::CheckSkip, fetched ? kSkipDelayAfterFetch : AppearDelay() + kSkipDelay);
    ShowChoices();
}

void NewSupplyBoxFormCtrl::OnUserDataFailed(Fetch fetch) {
    // Only a player who tapped is told; a failure at the showing stays silent. Either way the skip
    // is offered, as the chest cannot be opened without the data.
    if (fetch == Fetch::AtTap) ToastManager::Instance().ShowToast(kNoConnectionText);
    AllowSkip();
}

void NewSupplyBoxFormCtrl::CheckSkip() {
    // A newcomer is held to the free opening, unless the balance is full: Tap does nothing then,
    // and the skip is the way out.
    if (!CashOutData::Instance().IsNewCashoutUser() || IsBalanceFull()) AllowSkip();
}

void NewSupplyBoxFormCtrl::AllowSkip() {
    // Also reached when a claim fails. Leaving then does not lose an opening earned by an
    // advertisement, since the held opening claims its reward unseen.
    maySkip_ = true;
    ShowChoices();
}

void NewSupplyBoxFormCtrl::Skip() {
    ReportWithCount(APIstatEvent::click_cashChest_nothanks);
    GetNode().SetActive(false);
    GuideToCashOut();
    Leave();
}

void NewSupplyBoxFormCtrl::OfferAdvertisement() {
    ReportWithCount(APIstatEvent::click_cashChest_ad);
    const auto count = [] {
        PlayerData& player = PlayerData::Intance();
        player.SetSupplyBoxAdShowTimes(player.SupplyBoxAdShowTimes() + 1);
        ReportWithCount(APIstatEvent::show_cashChest_ad_success);
    };
    // The earned opening is held under the id in opening_, so that it outlives the chest. The
    // claim itself follows 0.1 s later and works whether or not the form is still open.
    OfferRewardedAd(*this, eEntranceType::cashout_box_open_ad,
                    {.prize = {&kEarnedOpening, &NewSupplyBoxFormCtrl::EarnedOpening, kUntilTheEnd,
                               &NewSupplyBoxFormCtrl::opening_},
                     .rewarded = {&NewSupplyBoxFormCtrl::ClaimEarnedReward, kClaimDelay},
                     .watched = count});
}

void NewSupplyBoxFormCtrl::OnRevealed(const std::string& amount) {
    rewardNumText->SetText("x " + amount);
    Tweens::Scale(rewardNumText->GetNode(), 1.3f, 0.5f).Eased(Ease::OutBack);
    boxSkeletonGraphic->Play("TreasureChestOpen");
    AudioManager::Instance().PlayTones(AudioTones::chest_opened);
    // The base class has marked the chest as opened before this call, so this takes the skip away.
    ShowChoices();
    moneyParEffect->SetActive(true);
    Report(APIstatEvent::cashGet);
}

void NewSupplyBoxFormCtrl::OnChestEvent(std::string_view event) {
    if (event == "BanknotesAppear")
        for (int index = 0; index < kBanknotes; ++index) FlyBanknote(index);
    if (event == "TheMaskDisappears")
        Tweens::Fade(maskGroup, 0, kFadeSeconds).Then({this, [this] { moneyParEffect->SetActive(false); }});
}

// The notes burst out in pairs, then follow each other to the cash bar.
void NewSupplyBoxFormCtrl::FlyBanknote(int index) {
    const Ref<Node> note = flyItem->Clone(GetNode());
    note->Rect().SetAnchoredPosition(kFlightStart);
    note->SetActive(true);
    note->SetLocalScale(0);

    const Vec2 scatter{Random::Int(-kScatter, kScatter), Random::Int(-kScatter, kScatter)};
    // Integer division makes the pairs: notes 0 and 1 wait 0.04 s, notes 8 and 9 wait 0.2 s.
    const int pair = index / 2 + 1;
    // Counted from the start of the sequence, and later than the end of the burst for each note:
    // note 0 has burst out by 0.34 s and leaves at 0.4 s, note 9 by 0.5 s and leaves at 0.94 s.
    const float departure = 0.4f + 0.06f * static_cast<float>(index);
    const float flight = 0.4f + 0.04f * static_cast<float>(index);
    Sequence(note)
        .Wait(0.04f * static_cast<float>(pair))
        .Append(Tweens::Scale(note, 1.1f, 0.3f).Eased(Ease::OutBack))
        .Join(Tweens::Slide(note, kFlightStart + scatter, 0.3f))
        .Insert(departure, Tweens::MoveLocal(note, endPosGo->LocalPosition(), flight).Eased(Ease::InSine))
        .Append(Tweens::Scale(note, 1.4f, 0.08f))
        .Join(Tweens::Fade(note, 0, 0.12f))
        .Call({this, [this, note] { OnBanknoteArrived(note); }})
        .Named(kFlightId)
        .Unscaled();
}

void NewSupplyBoxFormCtrl::OnBanknoteArrived(Ref<Node> note) {
    note->Destroy();
    // The count is not reset, which suits a form that reveals one reward. Crediting at the first
    // note lets the balance change while the others are still flying.
    if (++banknotesArrived_ == 1) {
        CreditReward();
        AudioManager::Instance().PlayTones(AudioTones::add_cash);
        GuideToCashOut();
    }
    if (banknotesArrived_ == kBanknotes) Leave();
}

void NewSupplyBoxFormCtrl::Leave() {
    CloseSelf();
    // A close that does not come through here still runs closeCallback, but opens no car form.
    if (isLevelFinish) OpenForm(UIFormName::CarLockForm);
}

}  // namespace pw
