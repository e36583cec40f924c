/*
 * Sells another spin from two dialogs over the slot machine. A press goes through StartOnce to the
 * dialog's own Start, which spends a ticket or calls OfferAd. After an advertisement SpinForAd has
 * the machine draw the spin, and WathInvoke then shows it on the reels and closes the dialog. The
 * machine can close in the meantime, so it is looked up anew at each use.
 */
#include "prize/slot/slot_dialogs.h"

#include <fmt/format.h>

#include "assets/audio/audio_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "prize/slot/slot_machine.h"
#include "prize/slot/spin_button.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/held_prizes.h"

namespace pw {
namespace {

constexpr float kCloseAppearsAfter = 2;
constexpr float kPrizeHeight = 250;
constexpr CaptionPlaces kAgainCaption{.alone = {17, 0}, .besideMark = {59, 0}};

Ref<LotteryFormcCtrl> Machine() { return GetForm<LotteryFormcCtrl>(UIFormName::LotteryForm); }

}  // namespace

PW_COMPONENT(LotteryRewardForm);
PW_COMPONENT(LotteryWillBeinForm);

void SlotDialog::OnOpen() {
    BaseUIForm::OnOpen();
    Close = BindClick("Mask/Bg/Close", &SlotDialog::CloseSelf);
    StartBtn = BindClick("Mask/Bg/StartBtn", &SlotDialog::StartOnce);
    watch = StartBtn->Child("Text/watch");
    Close->SetActive(false);
    CallLater(&SlotDialog::ShowCloseBtn, kCloseAppearsAfter);
}

void SlotDialog::ShowCloseBtn() { Close->SetActive(true); }

void SlotDialog::StartOnce() {
    // Set by OfferAd and cleared only when the advertisement is declined, so further presses do
    // nothing while one is on offer or after it was watched.
    if (!adPending_) Start();
}

void SlotDialog::OfferAd(eEntranceType placement) {
    adPending_ = true;
    OfferRewardedAd(*this, placement,
                    {.prize = {&LotteryFormcCtrl::kSpinPrize, &SlotDialog::SpinForAd},
                     .rewarded = {&SlotDialog::WathInvoke, kSpinAfterAdSeconds},
                     .declined = Action(this, [this] { adPending_ = false; })});
}

// Without the machine there is no spin to buy.
Json SlotDialog::SpinForAd() {
    const auto machine = Machine();
    return machine ? machine->DrawTheSpinForAd(SellsASureWin()) : Json();
}

void SlotDialog::WathInvoke() {
    CancelCalls(&SlotDialog::WathInvoke);
    if (const auto machine = Machine()) machine->ShowTheSpin();
    CloseSelf();
}

void LotteryRewardForm::OnOpen() {
    SlotDialog::OnOpen();
    StartBtnText = StartBtn->Child("Text");
    ShowSpinPrice(*StartBtn, *watch, *StartBtnText, kAgainCaption, !HasTicket());
    AudioManager::Instance().PlayEffect(AudioClip::Load("Effects/prize"));
}

// Shows the prize only: the machine's Pay calls PayPrize before it opens this form. Runs after
// OnOpen, which finds the StartBtnText that OfferNoSpin needs.
void LotteryRewardForm::Init(SlotOutcome type, const RewardTier& tier) {
    switch (type) {
        case SlotOutcome::Cash:
            ShowPrize("+$" + Decimal::FromFloat(tier->bonus).ToFixed(2), "UI/qian");
            break;
        case SlotOutcome::Gold: ShowPrize(fmt::format("+{}", tier->goldCoin), "UI/coins"); break;
        case SlotOutcome::Fruit: ShowPrize("+1", "fruitUI/" + tier->fruit); break;
        default: return;
    }
    Child("Mask/Bg/PlayMoney")->SetActive(type == SlotOutcome::Cash);
    if (!Machine()) OfferNoSpin();
}

// The machine was closed while its reels turned.
void LotteryRewardForm::OfferNoSpin() {
    offersSpin_ = false;
    ShowSpinPrice(*StartBtn, *watch, *StartBtnText, kAgainCaption, /*needsAd=*/false);
    StartBtnText->SetActive(false);
    StartBtn->Child("OkText")->SetActive(true);
}

void LotteryRewardForm::ShowPrize(std::string amount, std::string_view sprite) {
    const Ref<Label> AddNumber = Child<Label>("Mask/Bg/AddNumber");
    AddNumber->SetText(std::move(amount));

    const Ref<Image> rewardImage = AddNumber->Child<Image>("rewardImage");
    rewardImage->SetSprite(Sprite::Load(sprite));
    rewardImage->SetNativeSize();
    // The native size must be set first, as the scale is worked out from it: a sprite 500 high
    // gets 250 / 500 = 0.5 and keeps its proportions.
    rewardImage->GetNode().SetLocalScale(kPrizeHeight / rewardImage->Area().height);
}

void LotteryRewardForm::Start() {
    if (!offersSpin_) return CloseSelf();
    if (HasTicket()) {
        // A ticket pays through the machine's own button path, so its guard against a second
        // running spin applies here too.
        if (const auto machine = Machine()) machine->StartBtnOnclicke();
        CloseSelf();
        return Report(APIstatEvent::click_slot_start);
    }
    if (*PlayerDataManger::useSuperSdk) Report(APIstatEvent::click_lottery_ad);
    OfferAd(eEntranceType::Lottery_reward_onclicke);
}

// Goes to the advertisement even when the player holds a ticket, since only that path carries
// SellsASureWin to the draw.
void LotteryWillBeinForm::Start() { OfferAd(eEntranceType::Lottery_willBeIn_onclicke); }

}  // namespace pw
