/*
 * Runs the slot machine from the press to the payment. A ticket or a watched advertisement leads
 * to DrawTheSpin, which settles the outcome and takes the ticket before the reels move;
 * ShowTheSpin then only plays the result. The end of the last reel calls GetReward, which pays,
 * while closing the form early pays from OnClose. The members rewardType, rewardConfigDTO and
 * prize_ carry one spin from the draw to Pay, so no second draw may come between; IsCanClicke
 * holds the button off until then.
 */
#include "prize/slot/slot_machine.h"

#include <fmt/format.h>

#include "assets/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/maths/random.h"
#include "engine/data/record.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/raw_image.h"
#include "gameplay/level/mountain.h"
#include "prize/slot/slot_dialogs.h"
#include "prize/slot/spin_button.h"
#include "state/calendar/day_change.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/statistics.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/held_prizes.h"
#include "ui/widgets/lamp_chain.h"

namespace pw {
namespace {

using namespace SlotRules;

constexpr CaptionPlaces kCaption{.alone = {0, 22}, .besideMark = {50, 22}};

void PlayEffect(std::string_view clip) { AudioManager::Instance().PlayEffect(AudioClip::Load(clip)); }

// Reads back what DrawTheSpin wrote, so the keys and the numbers of SlotOutcome must agree on both
// sides. A null tier becomes a default one, which is enough for TicketBack, as Grant reads no tier
// there.
void PaySlotPrize(const Json& prize, PrizeId) {
    const Json& tier = prize.At("tier");
    Grant(static_cast<SlotOutcome>(prize.At("outcome").AsInt()),
          tier.IsNull() ? RewardConfigDTO{} : FromJson<RewardConfigDTO>(tier));
}

}  // namespace

const PrizeKind LotteryFormcCtrl::kSpinPrize{"slotMachine", &PaySlotPrize};

PW_COMPONENT(LotteryFormcCtrl);

void LotteryFormcCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    startBtn = BindClick("Mask/Bg/StartBtn", &LotteryFormcCtrl::StartBtnOnclicke);
    Close = BindClick("Mask/Bg/Close", &BaseUIForm::CloseSelf);
    FindWidgets();
    Show();
}

// The base has paid a spin whose reels still turn; its dialog shows what it won.
void LotteryFormcCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Set only while reels turn. Killing the tween keeps GetReward from paying the same spin
    // again.
    if (lastReel_) {
        std::exchange(lastReel_, {}).Kill();
        Pay();
    }
    if (mountainCtrl) mountainCtrl->GetLastMCtrlReward();
}

void LotteryFormcCtrl::GetLastRewardInit(Ref<MountainCtrl> mountain) { mountainCtrl = mountain; }

void LotteryFormcCtrl::FindWidgets() {
    rawImage1 = Child<RawImage>("Mask/Bg/LotteryRoot/Mask/RawImage1");
    rawImage2 = Child<RawImage>("Mask/Bg/LotteryRoot/Mask/RawImage2");
    rawImage3 = Child<RawImage>("Mask/Bg/LotteryRoot/Mask/RawImage3");
    watch = startBtn->Child("watch");
    startBtnText = startBtn->Child("Text");
    AddLottery = Child("Mask/Bg/AddLotteryRoot/AddLottery");
    LotteryNumber = Child<Label>("Mask/Bg/LotteryNumber");
    lamps_ = Child<LampChain>("Mask/Bg/LotteryRoot/Lamps");
}

void LotteryFormcCtrl::Show() {
    ShowTickets();
    ShowSpinPrice(*startBtn, *watch, *startBtnText, kCaption, !HasTicket());
    if (DayChanged("lastDayNumber")) PlayerData::Intance().SetHadUseWillBeInNumber(0);
    Report(APIstatEvent::show_slot_pop);
}

void LotteryFormcCtrl::ShowTickets() {
    LotteryNumber->SetText(fmt::format("{}/1", PlayerData::Intance().RaffleCardNumber()));
}

void LotteryFormcCtrl::StartBtnOnclicke() {
    // Marks a spin as running and tests the old value in one step. GetReward clears the mark, or a
    // declined advertisement does.
    if (std::exchange(IsCanClicke, true)) return;
    ++rewardNumber;
    if (HasTicket()) return GetRewardLogic();
    // The hold covers the wait after the advertisement and the reels: 0.5 + 3 + 2 * 0.1 = 3.7
    // seconds.
    OfferRewardedAd(*this, eEntranceType::Lottery_onclicke,
                    {.prize = {&kSpinPrize, &LotteryFormcCtrl::DrawTheSpin,
                               kSpinAfterAdSeconds + kReelsSeconds, &LotteryFormcCtrl::prize_},
                     .rewarded = {&LotteryFormcCtrl::WathInvoke, kSpinAfterAdSeconds},
                     .declined = Action(this, [this] { IsCanClicke = false; })});
}

void LotteryFormcCtrl::WillBeInLogic() {
    useWillBeIn = true;
    StartBtnOnclicke();
}

// The spin was drawn and held as the advertisement closed.
void LotteryFormcCtrl::WathInvoke() {
    CancelCalls(&LotteryFormcCtrl::WathInvoke);
    ShowTheSpin();
}

// Saved with the ticket that the spin took, to be paid when the reels stop.
void LotteryFormcCtrl::GetRewardLogic() {
    const Json prize = DrawTheSpin();
    prize_ = prize.IsNull() ? 0 : HoldPrize(*this, kSpinPrize, prize, kReelsSeconds);
    ShowTheSpin();
}

// Takes the spin's ticket and tier. A miss pays nothing, and so holds nothing.
Json LotteryFormcCtrl::DrawTheSpin() {
    prize_ = 0;
    // A sure spin skips the roll and uses up its flag. Otherwise a roll of 1 to 100 wins up to 45;
    // even then the tier may turn out empty, which IsMiss counts as a miss.
    const bool drawsTier = std::exchange(useWillBeIn, false) || Random::Int(1, 101) <= kWinningRolls;
    rewardType = drawsTier ? GetRewarTypeConfig() : SlotOutcome::Miss;
    AddTickets(-1);
    if (IsMiss(rewardType)) return {};
    SpendTier(rewardType, rewardConfigDTO);
    return Json::Object({{"outcome", static_cast<int>(rewardType)},
                         {"tier", rewardConfigDTO ? ToJson(*rewardConfigDTO) : Json()}});
}

Json LotteryFormcCtrl::DrawTheSpinForAd(bool sure) {
    IsCanClicke = true;
    ++rewardNumber;
    useWillBeIn = sure;
    // Gives DrawTheSpin a ticket to take: a count of 0 goes to 1 and back to 0, while a player
    // with 1 ticket spends it.
    if (!HasTicket()) AddTickets(1);
    return DrawTheSpin();
}

void LotteryFormcCtrl::ShowTheSpin() {
    if (!Exists()) return;
    ShowTickets();
    rawImageRun();
}

SlotOutcome LotteryFormcCtrl::GetRewarTypeConfig() {
    rewardConfigDTO = PlayerDataManger::Instance().GetLotteryRewardConfig("lottery");
    return OutcomeOf(rewardConfigDTO);
}

void LotteryFormcCtrl::rawImageRun() {
    const auto [first, second, third] = DrawSymbols(rewardType);
    // Whole turns do not change where a reel stops: Gold is symbol 2 with offset 0.48, so its reel
    // runs to 10.48 and rests at 0.48.
    ringNumber1 = ringNumber + OffsetOf(first);
    ringNumber2 = ringNumber + OffsetOf(second);
    ringNumber3 = ringNumber + OffsetOf(third);
    RunReel(rawImage1, ringNumber1, 0);
    RunReel(rawImage2, ringNumber2, kReelStagger);
    // The third reel starts 0.2 seconds late and turns as long as the others, so it stops last and
    // its end closes the spin.
    lastReel_ = RunReel(rawImage3, ringNumber3, 2 * kReelStagger).Then({this, &LotteryFormcCtrl::GetReward});

    Child<Animator>("Mask/Bg/Lever")->Play("Pull");
    lamps_->Play(LampPattern::Chase);
    if (IsOpen()) PlayEffect("Effects/reels");
}

Tween LotteryFormcCtrl::RunReel(Ref<RawImage> reel, float target, float delay) {
    return Tweens::Value(reel, 0.f, target, time,
                         [reel](float offset) {
                             reel->SetUvRect({0, offset, 1, 1});
                         })
        .Eased(Ease::OutQuart)
        .After(delay);
}

void LotteryFormcCtrl::GetReward() {
    IsCanClicke = false;
    // Emptied before Pay, so that OnClose sees no running spin to pay for.
    lastReel_ = {};
    lamps_->Play(IsMiss(rewardType) ? LampPattern::Twinkle : LampPattern::Flash);
    if (IsMiss(rewardType)) {
        PlayEffect("Effects/no_prize");
        OfferSureWin();
    }
    Pay();
    Show();
}

void LotteryFormcCtrl::Pay() {
    if (IsMiss(rewardType)) return;
    PayPrize(prize_);
    if (rewardType == SlotOutcome::TicketBack) {
        AudioManager::Instance().PlayTones(AudioTones::key_collected);
        AddLottery->SetActive(false);  // so that it pops in every time
        AddLottery->SetActive(true);
    } else if (const auto win = OpenForm<LotteryRewardForm>(UIFormName::LotteryRewardForm)) {
        win->Init(rewardType, rewardConfigDTO);
    }
}

void LotteryFormcCtrl::OfferSureWin() {
    PlayerData& player = PlayerData::Intance();
    // Only a miss on the first request since opening brings the offer, and the daily count must be
    // below 15: at 14 it still opens, at 15 it does not.
    if (rewardNumber != 1 || player.HadUseWillBeInNumber() >= kMostOffersADay) return;
    OpenForm(UIFormName::LotteryWillBeinForm);
    player.SetHadUseWillBeInNumber(player.HadUseWillBeInNumber() + 1);
}

}  // namespace pw
