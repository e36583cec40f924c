/*
 * Runs the three-box game from the draw to the payout. Opening the form draws the prize and, after
 * a short delay, starts the intro, at whose end the box list calls BtnFT to show the buttons. A
 * watched advertisement leads to Shuffle, which puts the prize on hold and sets the boxes moving;
 * after the pick the list calls GetRewarSuccess, which pays and shows it. RewardType links these
 * steps: it is set once per opening, and the box list reads it to decide what the picked box
 * reveals.
 */
#include "menus/older/three_boxes/three_box_game.h"

#include <utility>

#include "assets/audio/audio_manager.h"
#include "assets/texts/res_manager.h"
#include "engine/ui/label.h"
#include "gameplay/level/mountain.h"
#include "menus/dialogs/energy.h"
#include "menus/older/three_boxes/box_shuffle.h"
#include "prize/phone/page_entrance.h"
#include "prize/phone/pieces.h"
#include "prize/phone/wheel/wheel_rules.h"
#include "state/player/phone_data.h"
#include "state/rewards/reward_loader.h"
#include "state/sdk/statistics.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/held_prizes.h"

namespace pw {
namespace {

constexpr float kIntroDelay = 0.5f;
constexpr int kEnergyPrize = 1;
constexpr int kEnergyText = 101, kPhonePieceText = 102, kEarphonePieceText = 103;

// Works from the stored amounts alone and touches no form, so a prize can be paid after the form
// has closed. HoldThePrize writes all three fields, with 0 for what was not won.
void PayBoxPrize(const Json& prize, PrizeId) {
    AddEnergy(prize.At("energy").AsInt());
    AddPieces(prize.At("phone").AsInt(), prize.At("earphones").AsInt());
}

const PrizeKind kBoxPrize{"threeBoxes", &PayBoxPrize};

}  // namespace

PW_COMPONENT(SupplyBoxFormCtrl);
PW_COMPONENT(SupplyBoxTipFormCtrl);

void SupplyBoxFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    CloseBtn = BindClick("Mask/Bg/Close", &SupplyBoxFormCtrl::CloseSelf);
    OpenBtn = BindClick("Mask/Bg/Open", &SupplyBoxFormCtrl::OpenBtnOnclicke);
    PhonotButton = BindClick("Mask/Bg/PhonotButton", EnterPhonePage);
    ClaimBtn = BindClick("Mask/Bg/ClaimBtn", &SupplyBoxFormCtrl::CloseSelf);
    textImage = Child("Mask/Bg/textImage");
    boxListCtrl = Child<BoxListCtrl>("Mask/Bg/BoxList");
    // Both groups start hidden: the open and close buttons wait for the intro, the claim and phone
    // page buttons for the prize.
    ShowOffer(false);
    ShowResult(false);

    GetRwartType();
    boxListCtrl->Init(this);
    CallLater(&SupplyBoxFormCtrl::PlayBoxAni, kIntroDelay);
}

void SupplyBoxFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // The mountain is optional; a form opened without GetLastRewardInit closes without handing
    // anything on.
    if (mountainCtrl) mountainCtrl->GetLastMCtrlReward();
}

void SupplyBoxFormCtrl::GetLastRewardInit(Ref<MountainCtrl> mountain) { mountainCtrl = mountain; }

void SupplyBoxFormCtrl::GetRwartType() {
    switch (OutcomeOf(DrawPhonePrize()).prize) {
        case PhonePrize::Phone: RewardType = BoxPrize::PhonePiece; break;
        case PhonePrize::Earphones: RewardType = BoxPrize::EarphonePiece; break;
        case PhonePrize::None: RewardType = BoxPrize::Energy; break;
    }
}

void SupplyBoxFormCtrl::PlayBoxAni() {
    // Drops the call scheduled by OnOpen, so that calling this directly beforehand does not play
    // the intro twice.
    CancelCalls(&SupplyBoxFormCtrl::PlayBoxAni);
    boxListCtrl->ItemMove();
}

void SupplyBoxFormCtrl::BtnFT() {
    if (!btnOnclicking) ShowOffer(true);
}

void SupplyBoxFormCtrl::OpenBtnOnclicke() {
    Report(APIstatEvent::click_box);
    // Taps made while an advertisement is being offered are still reported, but start nothing.
    // Declining clears the flag for another try; after a reward it stays set, so this opening of
    // the form gives one shuffle.
    if (std::exchange(btnOnclicking, true)) return;
    OfferRewardedAd(*this, eEntranceType::box_open_ad,
                    {.rewarded = {&SupplyBoxFormCtrl::Shuffle},
                     .declined = Action(this, [this] { btnOnclicking = false; })});
}

// The advertisement has bought the prize that the boxes hide: it is held until the pick shows it, and
// paid at once if the form has gone meanwhile.
void SupplyBoxFormCtrl::Shuffle() {
    HoldThePrize();
    if (!IsOpen()) return PayPrize(prize_);
    ShowOffer(false);
    boxListCtrl->OrderOutBox();
}

void SupplyBoxFormCtrl::HoldThePrize() {
    int phone = 0, earphones = 0;
    // Phone and earphone prizes take their amounts from the drawn tier, which is also recorded as
    // granted here, before the pick. Energy skips the tier and the wheel's spin count, and is
    // worth a fixed 1.
    if (RewardType != BoxPrize::Energy) {
        const RewardTier tier = PhoneModuieData::Instance().PhoneRewardConfigDTO;
        WheelSpinsDone().Add(1);
        LoadConigDataMrg::GetRewardSucess(tier);
        phone = tier->phoneFragment;
        earphones = tier->giftFragment;
    }
    const int energy = RewardType == BoxPrize::Energy ? kEnergyPrize : 0;
    prize_ = HoldPrize(*this, kBoxPrize,
                       Json::Object({{"energy", energy}, {"phone", phone}, {"earphones", earphones}}),
                       kUntilTheEnd);
}

void SupplyBoxFormCtrl::GetRewarSuccess() {
    // Paid before the result is shown, so the claim button, which merely closes the form, has
    // nothing left to grant.
    PayPrize(prize_);
    ShowResult(true);
    AudioManager::Instance().PlayEffect(AudioClip::Load("Effects/prize"));
    if (RewardType == BoxPrize::Energy) return ShowPrize(kEnergyText, kEnergyPrize);
    ShowPrize(RewardType == BoxPrize::PhonePiece ? kPhonePieceText : kEarphonePieceText,
              OutcomeOf(PhoneModuieData::Instance().PhoneRewardConfigDTO).pieces);
}

void SupplyBoxFormCtrl::ShowOffer(bool shown) {
    for (const Ref<Node>& button : {OpenBtn, CloseBtn}) button->SetActive(shown);
}

void SupplyBoxFormCtrl::ShowResult(bool shown) {
    for (const Ref<Node>& part : {PhonotButton, ClaimBtn, textImage}) part->SetActive(shown);
    Child("Mask/Bg/Hint")->SetActive(!shown);
}

void SupplyBoxFormCtrl::ShowPrize(int textId, int amount) {
    const Ref<Label> rewardText = Child<Label>("Mask/Bg/RewardText");
    rewardText->GetNode().SetActive(true);
    rewardText->SetText(FormatText(ResManager::GetFernhollowStringById(textId, rewardText), amount));
}

}  // namespace pw
