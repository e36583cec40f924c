/*
 * Runs the lucky wheel, where the outcome is drawn before the wheel turns and the animation merely
 * leads up to it. Either button, for gold or for an advertisement, has DrawTheSpin choose the
 * prize and the stopping angle, and the prize is put on hold under `prize_`. Turn then spins the
 * wheel, and rewardSuccess pays the held prize, opens the matching dialog and calls ShowBtn to
 * make the buttons ready again. Stored daily counts set the price, the advertisement limit and the
 * row of thank-you marks, so they are reset before the buttons are first drawn.
 */
#include "menus/wheel/lucky_wheel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/maths/random.h"
#include "engine/base/maths/saturating.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "menus/wheel/wheel_dialogs.h"
#include "state/calendar/day_change.h"
#include "state/player/energy_clock.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"
#include "state/sdk/sdk_names.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/counting.h"
#include "ui/moves/held_prizes.h"
#include "ui/moves/timers.h"
#include "ui/widgets/lamp_chain.h"

namespace pw {
namespace {

using namespace WheelRules;

constexpr int kThankMarks = 10;
constexpr int kIntroMillis = 700;
constexpr float kAfterAdSeconds = 0.2f;
constexpr float kSpinSeconds = 3;
constexpr int kFullTurnsDegrees = 1440;

// Today's counts.
const Stored<int> kGoldSpins{"wheelGetNum"}, kAdSpins{"wheelADSNum"}, kSpins{"HadwheelGetNum"};
const Stored<int> kThanks{"thankNum"};

const Stored<bool> kIntroShown{"firstEnterWheel"};

// The cash or the energy of a spin, or one more thank-you.
void PayWheelPrize(const Json& prize, PrizeId) {
    PlayerData& player = PlayerData::Intance();
    if (prize.At("thanks").AsBool()) kThanks.Add(1);
    if (const float cash = prize.At("cash").AsFloat(); cash > 0) player.SetMony(player.Mony() + cash);
    if (const int energy = prize.At("energy").AsInt(); energy > 0)
        player.SetStrength(SaturatingAdd(player.Strength(), energy));
}

const PrizeKind kWheelPrize{"luckyWheel", &PayWheelPrize};

}  // namespace

PW_COMPONENT(WheelFormCtrl);

void WheelFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    FindWidgets();
    GoldeBtn = BindClick("Mask/Bg/GoldeBtn", &WheelFormCtrl::GoldeBtnOn);
    ADSBtn = BindClick("Mask/Bg/ADSBtn", &WheelFormCtrl::ADSBtnOn);
    CloseBtn = BindClick("Mask/Bg/CloseBtn", &WheelFormCtrl::Leave);
    Listen(KeyName::GoldChange, &WheelFormCtrl::ShowGold);
    // Set directly on opening; later changes go through ShowGold, which counts the label up or
    // down to the new balance.
    gold_->SetText(std::to_string(PlayerData::Intance().GoldNumber()));
    AddStrengthTime::Instance().CheckCountdown();  // gives the energy bar its text

    // Must come before ShowBtn, which would otherwise show yesterday's price, advertisement count
    // and marks.
    DadyHadGo();
    introTimer_ = AfterMillis(kIntroMillis, {this, &WheelFormCtrl::ShowTips});
    ShowBtn();
}

// The base pays a spin that is still turning.
void WheelFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    // Leaving within the first 700 milliseconds would otherwise let the intro open after the wheel
    // has gone.
    CancelTimer(introTimer_);
    isWheeling = false;
}

void WheelFormCtrl::FindWidgets() {
    rotaRoot = Child("Mask/Bg/rotaRoot");
    goldeText = Child<Label>("Mask/Bg/GoldeBtn/Text");
    ADSText = Child<Label>("Mask/Bg/ADSBtn/Text");
    gold_ = Child<Label>("Mask/GoldBar/bg/GoldText");
    lamps_ = Child<LampChain>("Mask/Bg/Lamps");
    // The list is rebuilt at each opening; without clearing it, a second opening would append
    // another ten marks.
    thankMarks_.clear();
    for (int mark = 1; mark <= kThankMarks; ++mark)
        thankMarks_.push_back(Child(fmt::format("Mask/Bg/prossRoot/Image{}", mark)));
}

void WheelFormCtrl::DadyHadGo() {
    if (!DayChanged("wheelDadyGo")) return;
    for (const Stored<int>* count : {&kGoldSpins, &kSpins, &kThanks, &kAdSpins}) count->Set(0);
}

void WheelFormCtrl::ShowTips() {
    if (kIntroShown.Get()) return;
    // Noted before the intro opens, so it is shown once even if the player leaves it early.
    kIntroShown.Set(true);
    OpenForm(UIFormName::FirstEndWheelForm);
}

// Brings the whole form in line with the stored counts and the gold balance, and frees the buttons
// for the next spin. One of the two spin buttons is shown: gold if the balance covers the price,
// which a price of 0 always allows for a balance of 0 or more, and the advertisement otherwise.
// With 3 thank-yous, the marks Image1 to Image3 are lit.
void WheelFormCtrl::ShowBtn() {
    isBtning = isWheeling = false;
    needGold = PriceOfSpin(kGoldSpins.Get());
    goldeText->SetText(std::to_string(needGold));
    ADSText->SetText(fmt::format("{}/{}", std::min(kAdSpins.Get(), ADSDadyMax), ADSDadyMax));

    const bool canPay = PlayerData::Intance().GoldNumber() >= needGold;
    GoldeBtn->SetActive(canPay);
    GoldeBtn->Child("Free")->SetActive(needGold == 0);
    ADSBtn->SetActive(!canPay);
    for (int mark = 0; mark < kThankMarks; ++mark) thankMarks_[mark]->SetActive(mark < kThanks.Get());
}

void WheelFormCtrl::ShowGold() { CountLabelTo(gold_, PlayerData::Intance().GoldNumber()); }

void WheelFormCtrl::GoldeBtnOn() {
    PlayerData& player = PlayerData::Intance();
    // The balance is tested first, so a tap that cannot pay leaves isBtning unset and the buttons
    // usable.
    if (player.GoldNumber() < needGold || std::exchange(isBtning, true)) return;
    player.SetGoldNumber(player.GoldNumber() - needGold);
    kGoldSpins.Add(1);
    // Saved with the spin's cost, which was spent in this frame.
    prize_ = HoldPrize(*this, kWheelPrize, DrawTheSpin(), kSpinSeconds);
    Turn();
}

void WheelFormCtrl::ADSBtnOn() {
    if (isBtning) return;
    if (kAdSpins.Get() >= ADSDadyMax) {
        OpenForm(UIFormName::WheelADSMaxTipForm);
        return;
    }
    isBtning = true;
    // The prize is drawn by AdSpin and its id lands in `prize_`. It is held for 0.2 + 3 = 3.2
    // seconds, which covers the pause after the advertisement as well as the spin.
    OfferRewardedAd(*this, eEntranceType::wheel_ad,
                    {.prize = {&kWheelPrize, &WheelFormCtrl::AdSpin, kAfterAdSeconds + kSpinSeconds,
                               &WheelFormCtrl::prize_},
                     .rewarded = {&WheelFormCtrl::Turn, kAfterAdSeconds},
                     .declined = Action(this, [this] { isBtning = false; })});
}

Json WheelFormCtrl::AdSpin() {
    kAdSpins.Add(1);
    return DrawTheSpin();
}

void WheelFormCtrl::Leave() {
    // The second test covers the pause after an advertisement, when the turn is scheduled but
    // isWheeling is not yet set.
    if (!isWheeling && !IsCallPending(&WheelFormCtrl::Turn)) CloseSelf();
}

Json WheelFormCtrl::DrawTheSpin() {
    // Counted before the draw, so the rules see this spin included: the first spin of the day is
    // rolled with a count of 1.
    kSpins.Add(1);
    outcome_ = GetRewardType();
    const auto [from, end] = StopAngles(outcome_);
    // Four full turns are added to the stopping angle, so an angle of 30 gives 1470 degrees. Turn
    // negates it to spin the other way.
    turn_ = static_cast<float>(Random::Int(from, end) + kFullTurnsDegrees);
    return Json::Object({{"cash", needAddMoney},
                         {"energy", EnergyOf(outcome_)},
                         {"thanks", outcome_ == wheelRewardType::thank}});
}

void WheelFormCtrl::Turn() {
    if (!Exists()) return;
    isWheeling = true;
    lamps_->Play(LampPattern::Chase);
    Tweens::SpinLocal(rotaRoot, {0, 0, -turn_}, kSpinSeconds)
        .Eased(Ease::OutCubic)
        .Then({this, &WheelFormCtrl::rewardSuccess});
}

wheelRewardType WheelFormCtrl::GetRewardType() {
    using enum wheelRewardType;
    // Cleared so that cash from an earlier spin is not paid again with a prize of another kind.
    needAddMoney = 0;
    const Prize prize = PrizeOfRoll(Random::Int(1, 101), kSpins.Get(), kThanks.Get());
    // A cash roll that finds no tier to take falls through to one of the energy prizes. The array
    // index relies on Random::Int leaving out its upper bound, which also makes the roll above run
    // from 1 to 100.
    if (prize == Prize::Cash && TakeCashTier()) return payPal;
    if (prize == Prize::Thanks) return thank;
    return std::array{life1, life2, life3}[Random::Int(0, 3)];
}

// Gives cash only if a tier exists and IsBuyUser is set. On success the tier is recorded as
// granted at once, during the draw, and its bonus is left in needAddMoney for the prize and the
// dialog.
bool WheelFormCtrl::TakeCashTier() {
    const PlayerDataManger& rewards = PlayerDataManger::Instance();
    const RewardTier tier = rewards.GetLeveMonyRewardConfig(KeyName::finished_level_bonus);
    if (!tier || !rewards.IsBuyUser) return false;
    needAddMoney = tier->bonus;
    LoadConigDataMrg::GetRewardSucess(tier);
    return true;
}

void WheelFormCtrl::rewardSuccess() {
    // Comes before ShowBtn, so that a thank-you just earned is already counted when the marks are
    // drawn.
    PayPrize(prize_);
    const bool won = outcome_ != wheelRewardType::thank;
    if (!won)
        OpenForm(UIFormName::GetThankWheelRewadForm);
    else if (const auto dialog = OpenForm<GetWheelRewadFormCtrl>(UIFormName::GetWheelRewadForm))
        dialog->Init(static_cast<int>(outcome_), needAddMoney);
    lamps_->Play(won ? LampPattern::Flash : LampPattern::Twinkle);
    ShowBtn();
}

}  // namespace pw
